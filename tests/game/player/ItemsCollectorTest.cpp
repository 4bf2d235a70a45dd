// Pick-ups the character walks into: money, heal boxes, armour and quest coins, each taken once even when two of
// the body's colliders touch it in the same step, and never by the wide sensor alone; what the player sees of it
// (the saved coins, health, armour, the floating message, the coin vanishing).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/SaveTestSupport.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/FloatingText.h"
#include "game/core/Armor.h"
#include "game/core/Health.h"
#include "game/economy/SaveEntities.h"
#include "game/gui/CommonHud.h"
#include "game/levels/QuestsManager.h"
#include "game/player/ItemsCollector.h"

using namespace App;

namespace {

constexpr const char* ScoreKey = "SaveRoot>playerSave|Param:score";
constexpr const char* ArmorKey = "SaveRoot>playerSave|Param:armor";

// A character whose body has two colliders (the trunk and a shoulder) and a wide trigger sensor, the quests, and
// the floating messages; `extra` adds objects (with a leading comma).
std::string Scene(const std::string& extra) {
    return R"({"objects": [
      {"name": "Services", "components": [{"type": "ConfigContainer"}, {"type": "SaveEntities"}, {"type": "QuestsManager"}]},
      {"name": "Messages", "components": [{"type": "FloatingText"}, {"type": "CommonHud"}]},
      {"name": "Hero", "tag": "Player", "layer": 11, "components": [
         {"type": "Rigidbody", "useGravity": false, "mass": 70},
         {"type": "BoxCollider", "size": [0.6, 1.8, 0.6]},
         {"type": "Health", "maxHealth": 500}, {"type": "Armor"}, {"type": "ItemsCollector"}],
       "children": [
         {"name": "Shoulder", "position": [0.4, 0.5, 0], "components": [{"type": "BoxCollider", "size": [0.3, 0.3, 0.3]}]},
         {"name": "Sensor", "layer": 16, "components": [{"type": "SphereCollider", "isTrigger": true, "radius": 12}]}]})" +
           extra + "]}";
}

// A pick-up over both of the body's colliders, or `x` metres away (inside the sensor only).
std::string PickUp(const std::string& name, const std::string& tag, float x, const std::string& components = "") {
    return R"(, {"name": ")" + name + R"(", "tag": ")" + tag + R"(", "position": [)" + std::to_string(x) +
           R"(, 0.3, 0], "components": [{"type": "BoxCollider", "isTrigger": true, "size": [1.2, 1.2, 1.2]})" +
           components + "]}";
}

class ItemsCollectorTest : public ::testing::Test {
protected:
    void Build(const std::string& extra) {
        env.world->MakeCurrent();
        TestSupport::BuildScene(*env.world, Scene(extra));
        env.world->RunFrames(3, 0.05f);
    }
    Engine::GameObject* Find(const std::string& name) const { return env.world->Find(name); }
    Player::ItemsCollector& Collector() const { return *env.world->FindObjectOfType<Player::ItemsCollector>(); }
    std::vector<std::string> Messages() const {
        std::vector<std::string> out;
        for (const auto& item : env.world->FindObjectOfType<Engine::FloatingText>()->Items()) out.push_back(item.text);
        return out;
    }
    int SavedScore() const { return env.world->FindObjectOfType<SaveSystem::SaveEntities>()->PlayerSave()->score; }

    GameTests::StoreWorld env;
};

TEST_F(ItemsCollectorTest, MoneyAddsItsValueOnceAndSaysSo) {
    env.store->SetInt(ScoreKey, 100);
    Build(PickUp("Money", "Money", 0.2f, R"(, {"type": "CollectableMoney", "value": 37})") +
          PickUp("Far Money", "Money", 8.0f, R"(, {"type": "CollectableMoney", "value": 500})"));
    // Touched by the trunk and the shoulder in the same step: counted once, saved at once.
    EXPECT_EQ(Find("Money"), nullptr);
    EXPECT_EQ(SavedScore(), 137);
    EXPECT_EQ(env.store->GetInt(ScoreKey), 137);
    EXPECT_EQ(Collector().MoneyCollected(), 1);
    EXPECT_EQ(Messages(), std::vector<std::string>{"+$37"});
    const auto& message = env.world->FindObjectOfType<Engine::FloatingText>()->Items().front();
    EXPECT_EQ(message.colour, GUI::CommonHud::Green);
    // Money that only the wide sensor reaches stays where it lies.
    EXPECT_NE(Find("Far Money"), nullptr);
}

TEST_F(ItemsCollectorTest, HealBoxesAndArmourAreTakenOnceEach) {
    env.store->SetFloat(ArmorKey, 0.4f);
    // A heal box at full health is still consumed; armour at 0.4 goes to full.
    Build(PickUp("Box", "HealBox", 0.2f) + PickUp("Vest", "Armor", -0.2f));
    EXPECT_EQ(Find("Box"), nullptr);
    EXPECT_EQ(Find("Vest"), nullptr);
    EXPECT_EQ(Collector().HealBoxesCollected(), 1);
    EXPECT_EQ(Collector().ArmorsCollected(), 1);
    EXPECT_FLOAT_EQ(env.world->FindObjectOfType<Health>()->GetCurrentHealthNumeric(), 500.0f);
    EXPECT_FLOAT_EQ(env.world->FindObjectOfType<Armor>()->CurrentArmor(), 1.0f);
    EXPECT_FLOAT_EQ(env.store->GetFloat(ArmorKey), 1.0f);
    // The messages come from the collector's events.
    EXPECT_EQ(Messages(), (std::vector<std::string>{"+150 health", "+ armor"}));

    // A hurt character is healed by 150.
    Health& health = *env.world->FindObjectOfType<Health>();
    health.ApplyDamage(550.0f, 0, nullptr);
    const float hurt = health.GetCurrentHealthNumeric();
    ASSERT_GT(hurt, 0.0f);
    ASSERT_LT(hurt, 350.0f);
    TestSupport::BuildScene(*env.world, R"({"objects": [)" + PickUp("Box 2", "HealBox", 0.0f).substr(1) + "]}");
    env.world->RunFrames(3, 0.05f);
    EXPECT_EQ(Find("Box 2"), nullptr);
    EXPECT_NEAR(health.GetCurrentHealthNumeric(), hurt + 150.0f, 1e-3f);
}

TEST_F(ItemsCollectorTest, AQuestCoinVanishesAtOnceCountsOnceAndGoesASecondLater) {
    Build(R"(, {"name": "Quest Coin", "children": [
        {"name": "Coin", "tag": "coin", "components": [{"type": "SphereCollider", "isTrigger": true, "radius": 0.6}],
         "children": [{"name": "Face", "components": [{"type": "MeshRenderer", "mesh": "cylinder"}]}]}]})");
    Engine::GameObject* coin = Find("Quest Coin/Coin");
    ASSERT_NE(coin, nullptr) << "the coin's object lives on for its sound";
    EXPECT_FALSE(Find("Quest Coin/Coin/Face")->GetComponent<Engine::MeshRenderer>()->IsEnabled());
    EXPECT_FALSE(coin->GetComponent<Engine::Collider>()->IsEnabled());
    const Levels::QuestsManager& quests = *env.world->FindObjectOfType<Levels::QuestsManager>();
    EXPECT_EQ(quests.coinyy, 1);
    EXPECT_EQ(env.store->GetInt("coiny"), 1);
    EXPECT_EQ(Collector().CoinsCollected(), 1);
    env.world->RunFrames(20, 0.05f);
    EXPECT_EQ(Find("Quest Coin"), nullptr);
    EXPECT_EQ(quests.coinyy, 1);
}

}  // namespace

/*
 * Builds a hero with health, armour, energy and death blood from scene data and follows it from a
 * saved armour value to its death. The saved value is put in the store before the scene is built,
 * because the armour takes it up from there. Two hits then use up the armour and the health, and
 * the test watches the vest, the blood object and the store change with them.
 */
#include <gtest/gtest.h>

#include "SaveTestSupport.h"
#include "engine/core/Log.h"
#include "game/core/Armor.h"
#include "game/core/DamageTypes.h"
#include "game/core/DeathBloodManager.h"
#include "game/core/EnergyScript.h"
#include "game/core/Health.h"
#include "game/core/ServiceLocator.h"
#include "game/economy/SaveEntities.h"
#include "game/player/PlayerModel.h"

using namespace App;

namespace {

// The player's core components wired from scene data, as the city scene carries them.
constexpr const char* Scene = R"({"objects": [
  {"name": "Config", "components": [{"type": "ConfigContainer"}]},
  {"name": "Saves", "components": [{"type": "SaveEntities"}]},
  {"name": "Hero", "tag": "Player", "layer": 11, "components": [
     {"type": "Health", "maxHealth": 300},
     {"type": "Armor", "damageCapacity": 100, "armorMesh": "Vest"},
     {"type": "EnergyScript", "recoverySpeed": 0.1},
     {"type": "DeathBloodManager", "bloodObject": "Blood"}],
   "children": [{"name": "Vest"}, {"name": "Blood"}]}]})";

TEST(CoreSceneTest, ThePlayersCoreComponentsComeFromSceneDataAndTheSave) {
    GameTests::StoreWorld env;
    env.store->SetFloat("SaveRoot>playerSave|Param:armor", 0.5f);
    Engine::LogCapture log;
    // Three top-level objects; Vest and Blood are children and are not counted.
    ASSERT_EQ(TestSupport::BuildScene(*env.world, Scene), 3);
    env.world->RunFrames(2, 0.02f);
    // The hero carries only the core parts: the player model may only report the character's other parts missing.
    for (const std::string& line : log.Texts(Engine::LogLevel::Error))
        EXPECT_NE(line.find("' not found on game object with name 'Hero'."), std::string::npos) << line;

    Engine::GameObject* hero = ServiceLocator::GetPlayerModel()->CharacterObject.Get();
    ASSERT_NE(hero, nullptr);
    auto* health = hero->GetComponent<Health>();
    auto* armor = hero->GetComponent<Armor>();
    Engine::GameObject* vest = env.world->Find("Hero/Vest");
    ASSERT_TRUE(health && armor && vest);
    Engine::Transform* bloodTransform = hero->GetTransform().Find("Blood");  // hidden, so only by the hierarchy
    ASSERT_NE(bloodTransform, nullptr);
    Engine::GameObject* blood = &bloodTransform->GetGameObject();
    EXPECT_FALSE(blood->ActiveSelf());
    // Armour is a fraction of its capacity, so 0.5 of 100 can soak 50 points of damage.
    EXPECT_EQ(armor->CurrentArmor(), 0.5f);
    EXPECT_TRUE(vest->ActiveSelf());
    EXPECT_FALSE(hero->GetComponent<DeathBloodManager>()->IsEnabled());

    health->ApplyDamage(150.0f, DamageTypes::Shot, nullptr);  // 50 soaked, 100 through
    // The scene's maximum of 300 less the 100 that got through.
    EXPECT_FLOAT_EQ(health->GetCurrentHealthNumeric(), 200.0f);
    EXPECT_FALSE(vest->ActiveSelf());
    // The fallback of -1 tells a stored zero from a missing key.
    EXPECT_EQ(env.store->GetFloat("SaveRoot>playerSave|Param:armor", -1.0f), 0.0f);

    // With no armour left the whole 250 reaches the remaining 200 points, which kills.
    health->ApplyDamage(250.0f, DamageTypes::Shot, nullptr);
    EXPECT_TRUE(health->Dead());
    EXPECT_TRUE(blood->ActiveSelf());
    // The blood shows at the moment of death and is gone again by 3.1 seconds later, when its
    // manager is disabled as well.
    env.world->RunSeconds(3.1f, 0.02f);
    EXPECT_FALSE(blood->ActiveSelf());
    EXPECT_FALSE(hero->GetComponent<DeathBloodManager>()->IsEnabled());
}

}  // namespace

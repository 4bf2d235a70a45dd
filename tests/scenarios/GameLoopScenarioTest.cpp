// The game's loop in the real city: a player who dies sees the death panel, which stops the game until its
// continue button is pressed, and comes back at the hospital whole; one busted by the police comes back at the
// police station with no stars; money dropped by a killed gunman is picked up once, with its message, and a quest
// coin and a dead gang member count for the quests.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/data/RunReport.h"
#include "engine/input/Input.h"
#include "engine/ui/FloatingText.h"
#include "engine/ui/Text.h"
#include "game/ai/CrimeManager.h"
#include "game/core/DamageTypes.h"
#include "game/core/Health.h"
#include "game/core/Tags.h"
#include "game/economy/PlayerSaveEntity.h"
#include "game/economy/SaveEntities.h"
#include "game/gui/panels/PanelsManager.h"
#include "game/levels/QuestsManager.h"
#include "game/player/CollectableMoney.h"
#include "game/player/RagdollHelper.h"
#include "game/spawn/EnemyPooler.h"
#include "game/spawn/HumanSpawner.h"
#include "game/spawn/PlayerRespawner.h"
#include "game/spawn/Resetor.h"
#include "scenarios/FireCityScenario.h"

using App::GUI::PanelType;
using Engine::Vec3;

namespace {

float Flat(const Vec3& a, const Vec3& b) { return glm::distance(glm::vec2(a.x, a.z), glm::vec2(b.x, b.z)); }

class LoopCity : public Scenario::FireCity {
public:
    App::GUI::PanelsManager& Panels() const { return *world->FindObjectOfType<App::GUI::PanelsManager>(); }
    App::AI::CrimeManager& Crime() const { return *world->FindObjectOfType<App::AI::CrimeManager>(); }
    App::Health& PlayerHealth() const { return *Player()->GetComponent<App::Health>(); }
    App::Spawn::PlayerRespawner& Respawner() const { return *world->FindObjectOfType<App::Spawn::PlayerRespawner>(); }
    float TimeScale() const { return world->GetTime().TimeScale(); }
    Vec3 Spot(const char* tag) const { return world->FindWithTag(tag)->GetTransform().Position(); }
    // A person of the civilians' pool whose name begins with `name`, out of it; the others drawn go back.
    Engine::GameObject* OutOfPool(const std::string& name) const {
        auto& pools = *world->FindObjectOfType<App::Spawn::EnemyPooler>();
        std::vector<App::Spawn::Resetor*> others;
        Engine::GameObject* found = nullptr;
        while (!found) {
            App::Spawn::Resetor* person = pools.Pop(App::Spawn::EnemyType::Civil);
            if (!person) break;
            if (person->GetGameObject().Name().rfind(name, 0) == 0) found = &person->GetGameObject();
            else others.push_back(person);
        }
        for (App::Spawn::Resetor* other : others) pools.Push(other);
        return found;
    }
    // The panel's continue button, when it is on screen.
    Engine::GameObject* ContinueButton(const char* panel) const {
        return world->Find(std::string("HUD/Panels/") + panel + "/Continue");
    }
};

}  // namespace

TEST(GameLoopScenario, DeathShowsThePanelWhichWaitsForContinueThenTheHospitalGivesFullHealth) {
    LoopCity city;
    ASSERT_TRUE(city.loaded);
    city.Settle();
    const Vec3 start = city.Position();
    city.PlayerHealth().ApplyDamage(10000.0f, App::DamageTypes::Shot, nullptr);
    ASSERT_TRUE(city.PlayerHealth().Dead());
    city.Run(2.8f);
    EXPECT_FALSE(city.Panels().CompareActivePanel(PanelType::Dead)) << "the panel comes 3 s after the death";
    city.Run(0.4f);
    EXPECT_TRUE(city.Panels().CompareActivePanel(PanelType::Dead));
    EXPECT_EQ(city.TimeScale(), 0.0f);
    ASSERT_NE(city.ContinueButton("Dead"), nullptr);

    // Stopped: however long the player waits, nothing happens behind the panel.
    city.Run(10.0f);
    EXPECT_TRUE(city.PlayerHealth().Dead());
    EXPECT_LT(Flat(city.Position(), start), 3.0f);
    EXPECT_EQ(city.Respawner().Respawns(), 0);

    // Continue (the key or the pad's A): the game runs again, and 3 s later the player is back.
    city.Play(R"([{"t": 0, "press": "ContinueButton"}])");
    city.Run(0.1f);
    EXPECT_EQ(city.TimeScale(), 1.0f);
    EXPECT_EQ(city.ContinueButton("Dead"), nullptr) << "pressed once, the button goes";
    EXPECT_TRUE(city.PlayerHealth().Dead());
    city.Run(3.0f);
    EXPECT_EQ(city.Respawner().HospitalRespawns(), 1);
    EXPECT_FALSE(city.PlayerHealth().Dead());
    EXPECT_EQ(city.PlayerHealth().GetCurrentHealth(), 1.0f);
    EXPECT_LT(Flat(city.Position(), city.Spot(App::Tags::HospitalSpawnPosition)), 0.5f);
    EXPECT_FALSE(city.Panels().CompareActivePanel(PanelType::Dead));
    EXPECT_EQ(city.world->Find("HUD/Panels/Dead"), nullptr);

    // On its feet there, and it walks.
    city.Run(2.0f);
    const Vec3 standing = city.Position();
    EXPECT_FALSE(city.Player()->GetComponent<App::Player::RagdollHelper>()->Ragdolled());
    city.Play(R"([{"t": 0, "hold": "VerticalJoystick", "value": 1}])");
    city.Run(1.5f);
    EXPECT_GT(Flat(city.Position(), standing), 2.0f);
}

TEST(GameLoopScenario, BustedShowsThePanelAndContinueBringsThePlayerToThePoliceStationWithoutStars) {
    LoopCity city;
    ASSERT_TRUE(city.loaded);
    city.Settle();
    city.Crime().SetCrime(500.0f);
    city.Run(0.1f);
    ASSERT_GE(city.Crime().StarCount(), 3);
    // What an officer who pulls the player out of a vehicle does: down on the road, busted.
    auto* ragdoll = city.Player()->GetComponent<App::Player::RagdollHelper>();
    ragdoll->SetRagdolled(true);
    city.Crime().SetBusted(true);
    city.Run(0.1f);
    EXPECT_TRUE(city.Panels().CompareActivePanel(PanelType::Busted));
    EXPECT_EQ(city.TimeScale(), 0.0f);
    city.Run(6.0f);
    EXPECT_TRUE(city.Crime().Busted);
    EXPECT_EQ(city.Respawner().Respawns(), 0);

    // Tapped on the screen: the button sits below the middle.
    auto& input = city.world->Slot<Engine::Input>();
    input.SetScreen(1280, 720, 0.0f);
    city.Play(R"([{"t": 0, "tap": {"id": 0, "x": 640, "y": 280}}])");
    city.Run(0.2f);
    EXPECT_EQ(city.TimeScale(), 1.0f);
    // Shot dead while it waits: still the police station, and no death panel after.
    city.PlayerHealth().ApplyDamage(10000.0f, App::DamageTypes::Shot, nullptr);
    city.Run(3.0f);
    EXPECT_EQ(city.Respawner().PoliceRespawns(), 1);
    EXPECT_EQ(city.Respawner().HospitalRespawns(), 0);
    EXPECT_FALSE(city.PlayerHealth().Dead());
    EXPECT_FALSE(city.Crime().Busted);
    EXPECT_EQ(city.Crime().StarCount(), 0);
    EXPECT_LT(Flat(city.Position(), city.Spot(App::Tags::PoliceSpawnPosition)), 0.5f);
    EXPECT_FALSE(city.Panels().CompareActivePanel(PanelType::Busted));
    EXPECT_EQ(Engine::RunReport::Build(*city.world)["respawn"]["police"], 1);
    city.Run(3.0f);
    EXPECT_FALSE(ragdoll->Ragdolled()) << "on its feet at the station";
    EXPECT_FALSE(city.Panels().CompareActivePanel(PanelType::Dead));
    EXPECT_EQ(city.TimeScale(), 1.0f);
}

TEST(GameLoopScenario, AKilledGunmansMoneyIsPickedUpOnceACoinCountsAndADeadGangMemberCountsForTheQuests) {
    LoopCity city;
    ASSERT_TRUE(city.loaded);
    city.PlaceOnRoad();
    auto save = city.world->FindObjectOfType<App::SaveSystem::SaveEntities>()->PlayerSave();
    // Gunmen shot dead ahead until one leaves money.
    App::Player::CollectableMoney* money = nullptr;
    for (int i = 0; i < 8 && !money; ++i) {
        Engine::GameObject* gunman = city.Spawn("gunman_pistol", city.Ahead(6.0f + 3.0f * static_cast<float>(i), 0.0f));
        city.Run(0.1f);
        gunman->GetComponent<App::Health>()->ApplyDamage(1000.0f, App::DamageTypes::Shot, city.Player());
        city.Run(0.1f);
        for (Engine::GameObject* dropped : city.world->FindGameObjectsWithTag(App::Tags::Money))
            money = dropped->GetComponent<App::Player::CollectableMoney>();
    }
    ASSERT_NE(money, nullptr);
    const int value = money->value;
    const Engine::Ref<Engine::GameObject> dropped(&money->GetGameObject());
    const Vec3 at = money->GetTransform().Position();
    const int before = save->score;

    // Walked over, straight along the road.
    city.Place(Vec3(at.x - 3.0f, 0.1f, at.z), 90.0f);
    city.Play(R"([{"t": 0, "hold": "VerticalJoystick", "value": 1}])");
    city.Run(2.0f);
    EXPECT_FALSE(dropped) << "taken";
    EXPECT_EQ(save->score, before + value);
    bool shown = false;
    for (const auto& item : city.world->Find("HUD/Messages")->GetComponent<Engine::FloatingText>()->Items())
        shown = shown || item.text == "+$" + std::to_string(value);
    EXPECT_TRUE(shown) << "the money's message floats up";

    // A quest coin on the pavement, walked into: counted, gone from view, gone a second later.
    const auto& quests = *city.world->FindObjectOfType<App::Levels::QuestsManager>();
    Engine::GameObject* coin = city.world->Find("Quest Coins/Quest Coin 1");
    ASSERT_NE(coin, nullptr);
    const Engine::Ref<Engine::GameObject> coinRef(coin);
    const Vec3 coinAt = coin->GetTransform().Position();
    city.Place(Vec3(coinAt.x - 3.0f, coinAt.y + 0.1f, coinAt.z), 90.0f);
    city.Play(R"([{"t": 0, "hold": "VerticalJoystick", "value": 1}])");
    city.Run(1.5f);
    EXPECT_EQ(quests.coinyy, 1);
    EXPECT_EQ(city.world->Find("HUD/Quests/Coins")->GetComponent<Engine::Text>()->GetText(), "NUMBER OF BITCOINS: 1/31");
    city.Run(1.0f);
    EXPECT_FALSE(coinRef);

    // A gang member out of the civilians' pool, killed: one for the gang task.
    Engine::GameObject* gangster = city.OutOfPool("RebelAICharacter");
    ASSERT_NE(gangster, nullptr);
    // Beside the player, on the pavement the coin lay on.
    const Vec3 beside = city.Position() + Vec3(2.0f, 0.2f, 0.0f);
    city.world->FindObjectOfType<App::Spawn::HumanSpawner>()->Place(*gangster->GetComponent<App::Spawn::Resetor>(), beside);
    city.Run(0.1f);
    gangster->GetComponent<App::Health>()->ApplyDamage(1000.0f, App::DamageTypes::Shot, nullptr);
    city.Run(0.1f);
    EXPECT_EQ(quests.Progress(App::Levels::QuestsManager::Task::Gang), 1);
}

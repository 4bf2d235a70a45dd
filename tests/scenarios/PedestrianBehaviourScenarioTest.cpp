// The city's people answering the player, in the real city with scripted input: a punched civilian runs or hits
// back by its temperament, an armed one shot at shoots back, one set alight runs about burning, and an armed one
// killed leaves its loot beside the body.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/data/AssetDatabase.h"
#include "game/ai/AITransitions.h"
#include "game/ai/AggressionTracker.h"
#include "game/ai/FleeAIModule.h"
#include "game/ai/CrimeManager.h"
#include "game/core/DamageTypes.h"
#include "game/core/Health.h"
#include "game/core/Tags.h"
#include "game/vehicles/CarDriver.h"
#include "game/vehicles/VehicleComponents.h"
#include "game/weapons/HumanFireManager.h"
#include "scenarios/FireCityScenario.h"

namespace {

using App::AI::AIModuleKind;
using App::AI::AITransitions;

AITransitions* Arbiter(Engine::GameObject& person) { return person.GetComponentInChildren<AITransitions>(); }
float Flat(const Engine::Vec3& a, const Engine::Vec3& b) {
    return Engine::Math::Distance(Engine::Vec3(a.x, 0.0f, a.z), Engine::Vec3(b.x, 0.0f, b.z));
}

struct TemperamentCase {
    const char* name;
    const char* person;
    bool flees;
};

class PunchedCivilian : public testing::TestWithParam<TemperamentCase> {};

TEST_P(PunchedCivilian, FleesOrFightsBackByTemperament) {
    const TemperamentCase& c = GetParam();
    Scenario::FireCity city;
    ASSERT_TRUE(city.loaded);
    city.PlaceOnRoad();
    Engine::GameObject* person = city.Spawn(c.person, city.Ahead(1.1f));
    ASSERT_NE(person, nullptr);
    Scenario::DamageLog personLog, playerLog;
    personLog.Watch(*person->GetComponent<App::Health>());
    playerLog.Watch(*city.Player()->GetComponent<App::Health>());

    city.Play(R"([{"t": 0, "hold": "AttackButton"}, {"t": 0.8, "release": "AttackButton"}])");
    city.Run(1.0f);
    ASSERT_GT(personLog.byType[App::DamageTypes::Punch], 0) << "the player's fists reached the civilian";
    const float punchedAt = Flat(person->GetTransform().Position(), city.Position());
    city.Run(4.0f);
    const float later = Flat(person->GetTransform().Position(), city.Position());

    if (c.flees) {
        EXPECT_EQ(Arbiter(*person)->RunningModule(), AIModuleKind::Flee);
        EXPECT_GT(later, punchedAt + 8.0f) << "it ran away from the player";
        EXPECT_EQ(playerLog.hits, 0);
    } else {
        EXPECT_EQ(Arbiter(*person)->RunningModule(), AIModuleKind::Fight);
        EXPECT_LT(later, 2.0f) << "it stayed at the player";
        EXPECT_GT(playerLog.byType[App::DamageTypes::Punch], 0) << "its punches took the player's health";
        EXPECT_EQ(playerLog.hits, playerLog.byType[App::DamageTypes::Punch]);
    }
}

INSTANTIATE_TEST_SUITE_P(, PunchedCivilian,
                         testing::Values(TemperamentCase{"fearfulRuns", "civilian_red", true},
                                         TemperamentCase{"braveHitsBack", "civilian_green", false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(PedestrianScenario, AnArmedManShotAtShootsBack) {
    Scenario::FireCity city;
    ASSERT_TRUE(city.loaded);
    city.PlaceOnRoad();
    Engine::GameObject* gunman = city.Spawn("gunman_pistol", city.Ahead(9.0f));
    ASSERT_NE(gunman, nullptr);
    Scenario::DamageLog gunmanLog, playerLog;
    gunmanLog.Watch(*gunman->GetComponent<App::Health>());
    playerLog.Watch(*city.Player()->GetComponent<App::Health>());
    city.HoldGun(App::GunType::Pistol, 12);
    city.AimAt(city.Ahead(9.0f, 0.0f, 1.2f));
    city.Play(R"([{"t": 0, "press": "AttackButton"}])");
    city.Run(0.5f);
    ASSERT_EQ(gunmanLog.byType[App::DamageTypes::Shot], 1) << "the player's shot hit the gunman";

    city.Run(4.0f);
    EXPECT_EQ(Arbiter(*gunman)->RunningModule(), AIModuleKind::Shot);
    EXPECT_GE(playerLog.byType[App::DamageTypes::Shot], 2) << "a shot a second, the first at once";
    EXPECT_EQ(playerLog.lastAggressor, gunman);
    EXPECT_LT(city.Player()->GetComponent<App::Health>()->GetCurrentHealth(), 1.0f);
}

TEST(PedestrianScenario, APersonSetAlightRunsAboutBurning) {
    Scenario::FireCity city;
    ASSERT_TRUE(city.loaded);
    city.PlaceOnRoad();
    const Engine::Vec3 start = city.Ahead(6.0f);
    Engine::GameObject* person = city.Spawn("civilian_red", start);
    city.Run(0.2f);
    person->GetComponent<App::Player::SkeletonEffect::HumanFireManager>()->StartFire(city.Player());
    city.Run(0.5f);
    EXPECT_EQ(Arbiter(*person)->RunningModule(), AIModuleKind::Burning);
    city.Run(3.5f);
    EXPECT_EQ(Arbiter(*person)->RunningModule(), AIModuleKind::Burning);
    EXPECT_GT(Flat(person->GetTransform().Position(), start), 8.0f) << "it ran, at full speed, not walked";

    // Once the fire is out it no longer runs about: the player who lit it is still to be fled.
    city.Run(8.0f);
    EXPECT_FALSE(person->GetComponent<App::Player::SkeletonEffect::HumanFireManager>()->IsBurning());
    EXPECT_FALSE(person->GetComponent<App::Health>()->Dead());
    EXPECT_EQ(Arbiter(*person)->RunningModule(), AIModuleKind::Flee);
}

// Loot is drawn for each death; over a few armed bodies every kind turns up, and always where it belongs.
TEST(PedestrianScenario, ADeadArmedManDropsLootBesideTheBodyAndAnUnarmedOneNothing) {
    Scenario::FireCity city;
    ASSERT_TRUE(city.loaded);
    city.PlaceOnRoad();
    auto count = [&](const char* tag) { return static_cast<int>(city.world->FindGameObjectsWithTag(tag).size()); };
    const int loadsBefore = count(App::Tags::GunLoad);

    Engine::GameObject* civilian = city.Spawn("civilian_red", city.Ahead(6.0f, 6.0f));
    city.Run(0.2f);
    civilian->GetComponent<App::Health>()->ApplyDamage(1000.0f, App::DamageTypes::Shot, city.Player());
    city.Run(0.2f);
    EXPECT_EQ(count(App::Tags::GunLoad), loadsBefore);
    EXPECT_EQ(count(App::Tags::Money) + count(App::Tags::HealBox) + count(App::Tags::Armor), 0);

    std::vector<Engine::Vec3> bodies;
    for (int i = 0; i < 6; ++i) {
        const Engine::Vec3 at = city.Ahead(5.0f + 4.0f * static_cast<float>(i), -6.0f);
        Engine::GameObject* gunman = city.Spawn("gunman_pistol", at);
        city.Run(0.1f);
        bodies.push_back(gunman->GetTransform().Position());
        gunman->GetComponent<App::Health>()->ApplyDamage(1000.0f, App::DamageTypes::Shot, city.Player());
    }
    city.Run(0.2f);
    // Each pick-up lies by one of the bodies: a gun load to its left, money to its right, a box at it.
    auto nearBody = [&](Engine::GameObject* item, float dx) {
        for (const Engine::Vec3& b : bodies)
            if (Flat(item->GetTransform().Position(), b + Engine::Vec3(dx, 0.0f, 0.0f)) < 0.05f) return true;
        return false;
    };
    int loads = 0, money = 0, boxes = 0;
    for (Engine::GameObject* load : city.world->FindGameObjectsWithTag(App::Tags::GunLoad))
        if (nearBody(load, -App::AI::AITransitions::LootOffset)) ++loads;
    for (Engine::GameObject* coins : city.world->FindGameObjectsWithTag(App::Tags::Money)) {
        EXPECT_TRUE(nearBody(coins, App::AI::AITransitions::LootOffset));
        ++money;
    }
    for (const char* tag : {App::Tags::HealBox, App::Tags::Armor})
        for (Engine::GameObject* box : city.world->FindGameObjectsWithTag(tag)) {
            EXPECT_TRUE(nearBody(box, 0.0f)) << tag;
            ++boxes;
        }
    EXPECT_EQ(loads, count(App::Tags::GunLoad) - loadsBefore) << "every new gun load lies left of a body";
    EXPECT_GT(loads, 0);
    EXPECT_GT(money, 0);
    EXPECT_GT(boxes, 0);
    EXPECT_LE(loads + money + boxes, 3 * 6);
}


// A fleeing person screams as it sets off or is blocked, once a flight; blocked, it runs off about the city.
TEST(PedestrianScenario, AFleeingPersonScreamsOnceAndRunsAboutWhenBlocked) {
    Scenario::FireCity city;
    ASSERT_TRUE(city.loaded);
    // On the pavement beside a building, the player on the kerb side: straight away from the player is the wall.
    city.Place(Engine::Vec3(7.0f, 0.3f, 20.0f), 90.0f);
    Engine::GameObject* blocked = city.Spawn("civilian_red", Engine::Vec3(9.3f, 0.3f, 20.0f), 90.0f);
    // On the open road, running free.
    Engine::GameObject* free = city.Spawn("civilian_red", Engine::Vec3(2.0f, 0.1f, 20.0f), -90.0f);
    city.Run(0.3f);
    for (Engine::GameObject* person : {blocked, free})
        person->GetComponentInChildren<App::AI::AggressionTracker>()->lastAgressionTime = city.world->GetTime().Now();
    Engine::AudioSource* voices[] = {blocked->GetComponentInChildren<App::AI::FleeAIModule>()->audio.Get(),
                                     free->GetComponentInChildren<App::AI::FleeAIModule>()->audio.Get()};
    int screams[2] = {0, 0};
    bool was[2] = {false, false};
    const Engine::Vec3 stuckAt = blocked->GetTransform().Position();
    for (int frame = 0; frame < 300; ++frame) {
        city.Run(Scenario::PlayerCity::FrameTime);
        for (int k = 0; k < 2; ++k) {
            const bool now = voices[k]->IsPlaying();
            if (now && !was[k]) ++screams[k];
            was[k] = now;
        }
    }
    EXPECT_EQ(screams[0], 1) << "blocked again and again, it screams once";
    EXPECT_LE(screams[1], 1);
    EXPECT_EQ(Arbiter(*blocked)->RunningModule(), AIModuleKind::Flee);
    EXPECT_GT(Flat(blocked->GetTransform().Position(), stuckAt), 8.0f) << "it found another way";
    EXPECT_GT(Flat(free->GetTransform().Position(), city.Position()), 15.0f);
}

}  // namespace

namespace {

template <class F>
bool RunUntil(Scenario::PlayerCity& city, F done, float seconds) {
    for (float t = 0.0f; t < seconds; t += Scenario::PlayerCity::FrameTime) {
        if (done()) return true;
        city.Run(Scenario::PlayerCity::FrameTime);
    }
    return done();
}

// A wanted player sitting in a car: an officer who sees the player walks to the driver's door (round the car, not
// shoving it), waits there, and throws the player out; an officer who does that busts the player, and the game
// stops.
TEST(PedestrianScenario, AnOfficerPullsAWantedPlayerOutOfTheCarAndBustsThePlayer) {
    Scenario::PlayerCity city;
    ASSERT_TRUE(city.loaded);
    city.Settle();
    Engine::GameObject* car = city.world->Find("Parked Sedan");
    ASSERT_NE(car, nullptr);
    auto* vehicle = car->GetComponent<App::Vehicles::VehicleComponents>();
    auto* seat = city.Player()->GetComponent<App::Vehicles::CarDriver>();
    city.Play(R"([{"t": 0, "press": "VehicleButton"}])");
    ASSERT_TRUE(RunUntil(city, [&] { return seat->SittingInVehicle(); }, 20.0f));

    auto* crime = city.world->FindObjectOfType<App::AI::CrimeManager>();
    ASSERT_NE(crime, nullptr);
    crime->SetCrime(crime->criminalityTresholds[0] + 60.0f);  // one star, for half a minute
    const Engine::Vec3 door = vehicle->handleTrigger->Position();
    const Engine::Vec3 parkedAt = car->GetTransform().Position();
    Engine::GameObject* officer = city.world->GetOrAddSystem<Engine::AssetDatabase>().Instantiate(
        *city.world, "policeman", door + Engine::Vec3(-4.0f, 0.05f, -2.0f), Engine::Quat(1, 0, 0, 0));
    ASSERT_NE(officer, nullptr);
    city.Run(0.5f);
    EXPECT_GT(crime->StarCount(), 0);
    EXPECT_EQ(Arbiter(*officer)->RunningModule(), AIModuleKind::Fight) << "a seated player is fought by hand";

    ASSERT_TRUE(RunUntil(city, [&] { return crime->Busted; }, 15.0f));
    EXPECT_FALSE(seat->running) << "the player was thrown out";
    EXPECT_EQ(vehicle->driver.Get(), nullptr);
    EXPECT_LT(Flat(officer->GetTransform().Position(), vehicle->handleTrigger->Position()), 1.5f)
        << "from the driver's door";
    EXPECT_EQ(city.world->GetTime().TimeScale(), 0.0f);
    // He came round the car's back to the door: a man walking into a car does not shove it down the street.
    EXPECT_LT(Flat(car->GetTransform().Position(), parkedAt), 1.0f);
}

}  // namespace

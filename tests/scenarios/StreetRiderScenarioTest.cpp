// The real city: pedestrians riding the bicycles the spawner seats them on. One whose bicycle is hit gets off,
// leaves the bicycle lying until the hit is five seconds old, then stands it up, gets on and rides on. An officer
// riding while the player has two stars rides at the player and, close by, gets off to attack.
#include <gtest/gtest.h>

#include <string>

#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/Rigidbody.h"
#include "game/ai/AIModuleKind.h"
#include "game/ai/AIScanner.h"
#include "game/ai/AITransitions.h"
#include "game/ai/AggressionTracker.h"
#include "game/ai/CrimeManager.h"
#include "game/ai/StreetVehicleAIModule.h"
#include "game/core/Health.h"
#include "game/player/RagdollHelper.h"
#include "game/spawn/Despawner.h"
#include "game/spawn/EnemyPooler.h"
#include "game/spawn/HumanSpawner.h"
#include "game/spawn/Resetor.h"
#include "game/vehicles/BicycleDriver.h"
#include "game/vehicles/IFollowingVehicle.h"
#include "game/vehicles/VehicleComponents.h"
#include "game/vehicles/bicycle/StreetVehicleModesHelper.h"
#include "tests/scenarios/PlayerCityScenario.h"

using App::AI::AIModuleKind;
using App::Vehicles::Bicycle::StreetVehicleMode;
using Engine::Vec3;

namespace {

class RiderCity : public Scenario::PlayerCity {
public:
    template <class F>
    bool RunUntil(F done, float seconds) {
        for (float t = 0.0f; t < seconds; t += FrameTime) {
            if (done()) return true;
            Run(FrameTime);
        }
        return done();
    }
    // A pedestrian of the kind taken from the pools and seated on a bicycle at `at`.
    bool Seat(App::Spawn::EnemyType kind, const Vec3& at) {
        auto* spawner = world->FindObjectOfType<App::Spawn::HumanSpawner>();
        auto* pools = world->FindObjectOfType<App::Spawn::EnemyPooler>();
        person = pools ? pools->Pop(kind) : nullptr;
        if (!spawner || !person) return false;
        spawner->Place(*person, at);
        Engine::GameObject* bike = spawner->SeatRider(*person, at, App::Spawn::HumanSpawner::Ride::Bicycle);
        hub = bike ? bike->GetComponent<App::Vehicles::VehicleComponents>() : nullptr;
        driver = person->GetComponent<App::Vehicles::BicycleDriver>();
        arbiter = person->GetComponentInChildren<App::AI::AITransitions>(true);
        return hub && driver && arbiter;
    }
    bool Riding() const { return driver->SittingInVehicle() && hub->driver.Get() == &person->GetTransform(); }
    Vec3 Where() const { return person->GetTransform().Position(); }
    Vec3 BikeAt() const { return hub->GetTransform().Position(); }

    App::Spawn::Resetor* person = nullptr;
    App::Vehicles::VehicleComponents* hub = nullptr;
    App::Vehicles::BicycleDriver* driver = nullptr;
    App::AI::AITransitions* arbiter = nullptr;
};

}  // namespace

TEST(StreetRiderScenario, ACyclistWhoseBicycleIsHitGetsOffThenStandsItUpAndRidesOn) {
    RiderCity city;
    ASSERT_TRUE(city.loaded);
    // Far beyond the player's reach (nobody to flee or fight), kept there by the despawners left off.
    ASSERT_TRUE(city.Seat(App::Spawn::EnemyType::Civil, Vec3(120.0f, 0.1f, -8.0f)));
    city.person->GetComponent<App::Spawn::Despawner>()->SetEnabled(false);
    city.hub->GetComponent<App::Spawn::Despawner>()->SetEnabled(false);
    auto* module = city.person->GetComponentInChildren<App::AI::StreetVehicleAIModule>(true);
    ASSERT_TRUE(module && module->IsEnabled());
    EXPECT_EQ(module->myVehicle.Get(), city.hub);
    city.Run(1.0f);
    ASSERT_TRUE(city.Riding());

    // A light hit on the bicycle: the rider gets off, and the bicycle, left alone, falls over.
    auto* bikeHealth = city.hub->GetComponent<App::Health>();
    ASSERT_TRUE(bikeHealth);
    bikeHealth->ApplyDamage(30.0f, 0, nullptr);
    const float hitAt = city.world->GetTime().Now();
    ASSERT_TRUE(city.RunUntil([&] { return !city.driver->running; }, 4.0f)) << "it gets off";
    EXPECT_TRUE(city.RunUntil([&] { return city.hub->streetVehicleModesHelper->Mode() == StreetVehicleMode::Free; }, 2.0f));

    // Back on its bicycle, not before the hit is five seconds old.
    ASSERT_TRUE(city.RunUntil([&] { return city.Riding(); }, 20.0f)) << "it gets back on";
    EXPECT_GE(city.world->GetTime().Now() - hitAt, App::AI::StreetVehicleAIModule::RecoverTime);
    EXPECT_TRUE(module->IsEnabled());
    const Vec3 remounted = city.BikeAt();
    city.Run(3.0f);
    EXPECT_TRUE(city.Riding());
    EXPECT_GT(glm::distance(city.BikeAt(), remounted), 3.0f) << "and rides on";
    EXPECT_LT(glm::distance(city.Where(), city.BikeAt()), 1.0f);
}

TEST(StreetRiderScenario, AnOfficerRidingAtTwoStarsRidesAtThePlayerAndGetsOffToAttack) {
    RiderCity city;
    ASSERT_TRUE(city.loaded);
    // The player some 23 m up the street from the officer, within earshot.
    const Vec3 start(8.0f, 0.3f, 30.0f);
    city.Player()->GetTransform().SetPosition(start);
    city.Player()->GetComponent<Engine::Rigidbody>()->SetPosition(start);
    city.Run(0.2f);
    ASSERT_TRUE(city.Seat(App::Spawn::EnemyType::Police, Vec3(16.0f, 0.1f, 8.0f)));
    ASSERT_EQ(city.arbiter->temperament, App::AI::AITemperament::Policeman);
    city.Run(0.5f);
    ASSERT_TRUE(city.Riding());
    App::Vehicles::IFollowingVehicle* chase = city.hub->GetFollowingVehicle();
    ASSERT_TRUE(chase);
    EXPECT_FALSE(chase->FollowingPlayer()) << "no stars: it rides where it likes";

    auto* crime = city.world->FindObjectOfType<App::AI::CrimeManager>();
    ASSERT_TRUE(crime);
    crime->SetCrime(200.0f);
    // The player fires a shot; the officer hears it.
    App::AI::AIScanner::MakeNoise();
    ASSERT_TRUE(city.RunUntil([&] { return chase->FollowingPlayer(); }, 5.0f)) << "it sets off after the player";
    const float far = glm::distance(city.Where(), city.Position());
    EXPECT_GT(far, App::AI::StreetVehicleAIModule::CatchDistance);
    auto* bikeAgent = city.hub->GetComponent<Engine::NavMeshAgent>();
    EXPECT_LT(glm::distance(bikeAgent->Destination(), city.Position()), 1.0f) << "bound for the player";
    ASSERT_TRUE(city.RunUntil([&] { return !city.driver->running; }, 15.0f)) << "it gets off";
    EXPECT_LE(glm::distance(city.Where(), city.Position()), App::AI::StreetVehicleAIModule::CatchDistance + 1.0f);
    ASSERT_TRUE(city.RunUntil(
        [&] {
            const AIModuleKind kind = city.arbiter->RunningModule();
            return kind == AIModuleKind::Fight || kind == AIModuleKind::Shot;
        },
        3.0f))
        << "and attacks";
}

// Thrown off by a heavy hit that was not the player's doing: the player is not charged with taking the bicycle,
// and the rider does not hold it against the player.
TEST(StreetRiderScenario, ACyclistThrownOffByAHeavyHitNearThePlayerChargesThePlayerWithNothing) {
    RiderCity city;
    ASSERT_TRUE(city.loaded);
    const Vec3 start(8.0f, 0.3f, 30.0f);
    city.Player()->GetTransform().SetPosition(start);
    city.Player()->GetComponent<Engine::Rigidbody>()->SetPosition(start);
    city.Run(0.2f);
    ASSERT_TRUE(city.Seat(App::Spawn::EnemyType::Civil, Vec3(16.0f, 0.1f, 8.0f)));
    city.Run(0.5f);
    ASSERT_TRUE(city.Riding());
    auto* crime = city.world->FindObjectOfType<App::AI::CrimeManager>();
    ASSERT_TRUE(crime);
    crime->SetCrime(0.0f);

    city.hub->GetComponent<App::Health>()->ApplyDamage(60.0f, 0, nullptr);
    ASSERT_TRUE(city.RunUntil([&] { return !city.driver->running; }, 2.0f)) << "it is thrown off";
    EXPECT_EQ(city.hub->driver.Get(), nullptr) << "nobody on the saddle";
    city.Run(1.0f);
    EXPECT_FLOAT_EQ(crime->criminalityValue, 0.0f) << "nobody took its bicycle";
    auto* tracker = city.person->GetComponentInChildren<App::AI::AggressionTracker>(true);
    ASSERT_TRUE(tracker);
    EXPECT_FALSE(tracker->KickedOutOffVehicleRecently(5.0f));
}

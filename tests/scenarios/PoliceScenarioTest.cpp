// The police answering a wanted player in the real city: from one star an armed officer who sees the player
// shoots at it (below one star he walks on), and from three stars a patrol car that sees the player pulls over
// and lets its officer out, who knows where the player is and goes for it.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "game/ai/AIScanner.h"
#include "game/ai/AITransitions.h"
#include "game/ai/CrimeManager.h"
#include "game/ai/PoliceCarAI.h"
#include "game/core/Health.h"
#include "game/vehicles/VehicleComponents.h"
#include "scenarios/FireCityScenario.h"
#include "scenarios/TrafficCityScenario.h"

namespace {

using App::AI::AIModuleKind;
using Engine::Vec3;

template <class F>
bool RunUntil(Scenario::PlayerCity& city, F done, float seconds) {
    for (float t = 0.0f; t < seconds; t += Scenario::PlayerCity::FrameTime) {
        if (done()) return true;
        city.Run(Scenario::PlayerCity::FrameTime);
    }
    return done();
}

App::AI::CrimeManager& Crime(Scenario::PlayerCity& city) { return *city.world->FindObjectOfType<App::AI::CrimeManager>(); }
App::AI::AITransitions& Arbiter(Engine::GameObject& person) { return *person.GetComponentInChildren<App::AI::AITransitions>(); }

}  // namespace

TEST(PoliceScenario, FromOneStarAnArmedOfficerWhoSeesThePlayerShootsIt) {
    struct Case {
        const char* name;
        int stars;
        bool shoots;
    } cases[] = {{"no star", 0, false}, {"one star", 1, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Scenario::FireCity city;
        ASSERT_TRUE(city.loaded);
        city.PlaceOnRoad();
        // Twelve metres down the road, facing the player.
        Engine::GameObject* officer = city.Spawn("policeman", city.Ahead(12.0f, 2.0f), -90.0f);
        ASSERT_NE(officer, nullptr);
        auto& crime = Crime(city);
        if (c.stars > 0) crime.SetCrime(crime.criminalityTresholds[static_cast<size_t>(c.stars - 1)] + 60.0f);
        auto& health = *city.Get<App::Health>();
        const float full = health.GetCurrentHealthNumeric();
        const bool hit = RunUntil(city, [&] { return health.GetCurrentHealthNumeric() < full; }, 8.0f);
        EXPECT_EQ(crime.StarCount(), c.stars);
        EXPECT_EQ(hit, c.shoots) << "the player is shot";
        EXPECT_EQ(Arbiter(*officer).RunningModule() == AIModuleKind::Shot, c.shoots);
    }
}

TEST(PoliceScenario, FromThreeStarsAPatrolCarThatSeesThePlayerLetsItsOfficerOutAfterIt) {
    struct Case {
        const char* name;
        int stars;
        bool getsOut;
    } cases[] = {{"two stars", 2, false}, {"three stars", 3, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Scenario::TrafficCity city;
        ASSERT_TRUE(city.loaded);
        city.ClearTraffic();
        city.Settle();
        // East along the two-way street at z = -52, an officer at the wheel; the player on the pavement ahead.
        App::Vehicles::AIVehicle* car = city.AddCar("Patrol Car", "Street EW 2-2", "1", true, 3.5f, 0.0f, "car_police",
                                                    nlohmann::json::array(), "policeman");
        ASSERT_TRUE(car);
        auto* hub = car->GetComponent<App::Vehicles::VehicleComponents>();
        city.Run(0.5f);
        ASSERT_TRUE(hub->driver) << "an officer drives it";
        Engine::GameObject& officer = hub->driver->GetGameObject();
        const Vec3 spot = car->GetTransform().Position() + Vec3(30.0f, 0.2f, 8.0f);
        Engine::GameObject* player = city.Player();
        player->GetTransform().SetPosition(spot);
        if (auto* body = player->GetComponent<Engine::Rigidbody>()) {
            body->SetPosition(spot);
            body->SetVelocity(Vec3(0.0f));
        }
        auto& crime = Crime(city);
        crime.SetCrime(crime.criminalityTresholds[static_cast<size_t>(c.stars - 1)] + 60.0f);
        city.Run(0.1f);
        ASSERT_EQ(crime.StarCount(), c.stars);

        const bool out = RunUntil(city, [&] { return !hub->driver; }, 10.0f);
        EXPECT_EQ(out, c.getsOut);
        if (!out) continue;
        EXPECT_EQ(officer.GetTransform().Parent(), nullptr) << "out of the car, on foot";
        EXPECT_TRUE(officer.GetComponentInChildren<App::AI::AIScanner>()->HasTrackToPlayer)
            << "he knows where the player is";
        city.Run(1.5f);
        const AIModuleKind running = Arbiter(officer).RunningModule();
        EXPECT_TRUE(running == AIModuleKind::Shot || running == AIModuleKind::Fight) << static_cast<int>(running);
    }
}

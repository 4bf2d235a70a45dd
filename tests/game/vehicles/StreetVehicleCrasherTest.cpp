// A ridden bicycle or gyroboard and its rider on a flat ground beside the player: a car touching a pedestrian's
// bicycle faster than 7 km/h throws the rider off, a slower one does not; more than 50 damage at once to a ridden
// gyroboard throws the rider away from the player at 15 m/s, hurts the rider as much and pushes the board, less
// leaves them be.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/Rigidbody.h"
#include "game/core/DamageTypes.h"
#include "game/core/Health.h"
#include "game/player/RagdollHelper.h"
#include "game/vehicles/BicycleDriver.h"
#include "game/vehicles/GyroboardDriver.h"
#include "game/vehicles/VehicleComponents.h"
#include "game/vehicles/bicycle/StreetVehicleModesHelper.h"
#include "tests/game/player/PlayerTestSupport.h"

namespace {

using App::Vehicles::Bicycle::StreetVehicleMode;
using Engine::Vec3;
constexpr float Frame = 1.0f / 60.0f;

// The street vehicle at (0, 0, 6), its rider seated on it in the pedestrian's mode; the player at the origin.
struct RiddenWorld {
    explicit RiddenWorld(const std::string& kind, const std::string& extra = "") {
        world = PlayerTests::FlatGroundWithPlayer(R"(, {"template": ")" + kind +
                                                  R"(", "name": "Ridden", "position": [0, 0, 6]},
            {"template": "driver", "name": "Rider", "position": [3, 0, 6]})" + extra);
        vehicle = world->Find("Ridden");
        rider = world->Find("Rider");
        hub = vehicle->GetComponent<App::Vehicles::VehicleComponents>();
        modes = vehicle->GetComponent<App::Vehicles::Bicycle::StreetVehicleModesHelper>();
        world->RunFrames(2, Frame);
        modes->SetAIState();
        App::Vehicles::AbstractVehicleDriver* seat =
            kind == "bicycle" ? static_cast<App::Vehicles::AbstractVehicleDriver*>(
                                    rider->GetComponent<App::Vehicles::BicycleDriver>())
                              : rider->GetComponent<App::Vehicles::GyroboardDriver>();
        seat->RunDirectlySitting(hub);
        world->RunFrames(30, Frame);
    }
    bool Seated() const { return hub->driver.Get() == &rider->GetTransform(); }

    std::unique_ptr<Engine::World> world;
    Engine::GameObject* vehicle = nullptr;
    Engine::GameObject* rider = nullptr;
    App::Vehicles::VehicleComponents* hub = nullptr;
    App::Vehicles::Bicycle::StreetVehicleModesHelper* modes = nullptr;
};

struct CarCase {
    float speed;  // m/s of the car against the standing bicycle
    bool thrown;
};

class StreetVehicleCarHit : public ::testing::TestWithParam<CarCase> {};

}  // namespace

TEST_P(StreetVehicleCarHit, ACarFasterThanSevenKmhThrowsThePedestriansRiderOff) {
    const CarCase c = GetParam();
    // A car-sized block tagged as a vehicle, coming from the side along x.
    RiddenWorld w("bicycle", R"(, {"name": "Car", "tag": "Vehicle", "position": [-3, 0.6, 6], "scale": [1.8, 1.2, 4],
        "components": [{"type": "BoxCollider"}, {"type": "Rigidbody", "mass": 1200, "useGravity": false}]})");
    ASSERT_TRUE(w.Seated());
    ASSERT_EQ(w.modes->Mode(), StreetVehicleMode::AI);
    auto* car = w.world->Find("Car")->GetComponent<Engine::Rigidbody>();
    for (int i = 0; i < 90; ++i) {
        car->SetVelocity(Vec3(c.speed, 0.0f, 0.0f));
        w.world->RunFrames(1, Frame);
    }
    EXPECT_LT(w.world->Find("Car")->GetTransform().Position().x, 0.5f + c.speed * 1.5f);
    EXPECT_EQ(!w.Seated(), c.thrown);
    EXPECT_EQ(w.modes->Mode() == StreetVehicleMode::Free, c.thrown);
    EXPECT_EQ(w.rider->GetComponent<App::Player::RagdollHelper>()->Ragdolled(), c.thrown);
}

INSTANTIATE_TEST_SUITE_P(Speeds, StreetVehicleCarHit, ::testing::Values(CarCase{3.0f, true}, CarCase{1.2f, false}));

TEST(StreetVehicleDamage, MoreThanFiftyDamageThrowsTheRiderAwayFromThePlayerAndPushesTheBoard) {
    for (const float damage : {40.0f, 60.0f}) {
        SCOPED_TRACE(damage);
        RiddenWorld w("gyroboard");
        ASSERT_TRUE(w.Seated());
        auto* riderHealth = w.rider->GetComponent<App::Health>();
        const float before = riderHealth->GetCurrentHealthNumeric();
        Engine::GameObject* player = PlayerTests::Player(*w.world);
        w.vehicle->GetComponent<App::Health>()->ApplyDamage(damage, App::DamageTypes::Shot, player);
        w.world->RunFrames(1, Frame);
        const bool thrown = damage > 50.0f;
        EXPECT_EQ(!w.Seated(), thrown);
        EXPECT_EQ(w.modes->Mode() == StreetVehicleMode::Free, thrown);
        EXPECT_FLOAT_EQ(riderHealth->GetCurrentHealthNumeric(), thrown ? before - damage : before);
        if (!thrown) continue;
        // The player stands south of the board: rider and board fly north, away from the player.
        auto* ragdoll = w.rider->GetComponent<App::Player::RagdollHelper>();
        EXPECT_TRUE(ragdoll->Ragdolled());
        const Vec3 flying = ragdoll->pelvis->GetGameObject().GetComponent<Engine::Rigidbody>()->Velocity();
        EXPECT_NEAR(flying.z, 15.0f, 1.0f);
        EXPECT_GT(w.vehicle->GetComponent<Engine::Rigidbody>()->Velocity().z, 0.5f);
    }
}

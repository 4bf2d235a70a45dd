// The player's car control (keyboard and gamepad axes over the on-screen pedals) and the stopper of an empty car.
#include <gtest/gtest.h>

#include "engine/physics/CarController.h"
#include "engine/physics/Rigidbody.h"
#include "game/vehicles/car/CarStopper.h"
#include "tests/game/vehicles/VehicleTestSupport.h"

using namespace VehicleTests;

namespace {

struct ControlCase {
    const char* name;
    std::vector<const char*> buttons;  // on-screen controls held
    float vertical;                    // the keyboard's or pad's axis, 0 for untouched
    bool playersCar;
    float accel, brake, steer;         // what the car controller was given, steering in degrees
};

// A panel on the HUD as in the city: the pedals and steering buttons.
const char* Panel = R"(, {"name": "Driving Panel", "components": [{"type": "GameControl", "controlMode": 2}]})";

}  // namespace

class PlayerDriving : public ::testing::TestWithParam<ControlCase> {};

TEST_P(PlayerDriving, KeysAndPadOverrideThePedalsAndOnlyThePlayersCarListens) {
    const ControlCase& c = GetParam();
    CarWorld w(Panel);
    w.Run(0.5f);
    w.driver->RunDirectlySitting(w.vehicle);
    w.Run(0.2f);
    ASSERT_EQ(w.Status(), App::Vehicles::VehicleStatus::Player);
    if (!c.playersCar) w.vehicle->aiVehicle->vehicleStatus = App::Vehicles::VehicleStatus::AI;
    Engine::Input& input = w.world->Slot<Engine::Input>();
    for (int i = 0; i < 10; ++i) {
        input.BeginFrame();
        for (const char* b : c.buttons) input.SetButton(b, true);
        input.SetAxis("Vertical", c.vertical);
        input.EndFrame();
        w.world->RunFrames(1, Frame);
    }
    auto* car = w.car->GetComponent<Engine::CarController>();
    EXPECT_FLOAT_EQ(car->AccelInput(), c.accel);
    EXPECT_FLOAT_EQ(car->BrakeInput(), c.brake);
    EXPECT_FLOAT_EQ(car->CurrentSteerAngle(), c.steer);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PlayerDriving,
    ::testing::Values(ControlCase{"forwardPedal", {"VehicleForwardButton"}, 0.0f, true, 1.0f, 0.0f, 0.0f},
                      ControlCase{"bothPedalsCancel", {"VehicleForwardButton", "VehicleBackButton"}, 0.0f, true, 0.0f,
                                  0.0f, 0.0f},
                      ControlCase{"backPedalBrakes", {"VehicleBackButton"}, 0.0f, true, 0.0f, 1.0f, 0.0f},
                      ControlCase{"steeringButtons", {"SteerLeftButton", "VehicleForwardButton"}, 0.0f, true, 1.0f,
                                  0.0f, -32.0f},
                      ControlCase{"keyboardOverridesThePedals", {"VehicleForwardButton"}, -1.0f, true, 0.0f, 1.0f, 0.0f},
                      ControlCase{"halfThrottleOnThePad", {}, 0.5f, true, 0.5f, 0.0f, 0.0f},
                      ControlCase{"someoneElsesCar", {"VehicleForwardButton"}, 1.0f, false, 0.0f, 0.0f, 0.0f}),
    [](const auto& info) { return std::string(info.param.name); });

// A car the player leaves while it rolls slides to a stop under the handbrake, then stands still, released.
TEST(CarStopper, BrakesACarLeftRollingToAStandstill) {
    CarWorld w;
    w.Run(0.5f);
    auto* body = w.car->GetComponent<Engine::Rigidbody>();
    auto* car = w.car->GetComponent<Engine::CarController>();
    auto* stopper = w.car->GetComponent<App::Vehicles::CarStopper>();
    w.driver->RunDirectlySitting(w.vehicle);
    w.Run(0.2f);
    EXPECT_FALSE(stopper->Stopping());
    body->SetVelocity(w.car->GetTransform().Forward() * 10.0f);
    w.Run(0.1f);
    w.driver->HandleKickOutOffVehicle(true);
    w.Run(0.2f);
    EXPECT_TRUE(stopper->Stopping());
    EXPECT_FALSE(stopper->stoped);
    EXPECT_FLOAT_EQ(car->HandbrakeInput(), 1.0f);
    EXPECT_GT(body->Speed(), 5.0f);
    ASSERT_TRUE(w.RunUntil([&] { return stopper->stoped; }, 6.0f));
    EXPECT_FLOAT_EQ(car->HandbrakeInput(), 0.0f);
    const Engine::Vec3 stoppedAt = w.car->GetTransform().Position();
    EXPECT_GT(stoppedAt.z, 5.0f) << "it slid on for a while";
    w.Run(2.0f);
    EXPECT_LT(body->Speed(), 0.1f);
    EXPECT_LT(glm::distance(w.car->GetTransform().Position(), stoppedAt), 0.05f);
}

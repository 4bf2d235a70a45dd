// The fire truck's water cannon and turret on flat ground: the jet grows to its reach in 1.25 s and stays there,
// knocks over a person in it and carries the person along; the barrel, aimed at targets far below and far above,
// stops at its limits.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "engine/core/World.h"
#include "game/core/Health.h"
#include "game/player/RagdollHelper.h"
#include "game/vehicles/BicycleDriver.h"
#include "game/vehicles/VehicleComponents.h"
#include "game/vehicles/firetruck/Cannon.h"
#include "game/vehicles/firetruck/TankTowerControl.h"
#include "tests/game/player/PlayerTestSupport.h"

using App::Vehicles::Cannon;
using App::Vehicles::TankTowerControl;
using App::Vehicles::TankTowerState;
using Engine::Vec3;

namespace {

constexpr float Frame = 1.0f / 60.0f;

// A turret 1 m above the ground at the origin with its barrel facing +z, and `extra` objects.
std::unique_ptr<Engine::World> TurretWith(const std::string& extra) {
    auto world = PlayerTests::MakeGameWorld();
    // `extra` is pasted straight after the Aim object, so it must be empty or begin with a comma,
    // or the JSON breaks.
    TestSupport::BuildScene(*world, R"({"objects": [
        {"name": "Ground", "layer": 20, "position": [0, -0.5, 0], "scale": [200, 1, 200],
         "components": [{"type": "BoxCollider"}]},
        {"name": "Truck", "children": [
          {"name": "Tower", "position": [0, 1, 0], "components": [
             {"type": "TankTowerControl", "currentState": 0, "cannonTransform": "Barrel",
              "virtualTarget": "../Tower Target"}],
           "children": [{"name": "Barrel", "components": [{"type": "Cannon", "layerMask": 4294967295}]}]},
          {"name": "Tower Target"}]},
        {"name": "Aim"})" + extra + "]}");
    return world;
}

}  // namespace

TEST(FiretruckTest, TheJetGrowsToItsReachIn1Point25SecondsAndKnocksOverAPersonInIt) {
    auto world = TurretWith(R"(, {"template": "humanoid", "name": "Person", "position": [0, 0.05, 6]})");
    auto* cannon = world->Find("Truck/Tower/Barrel")->GetComponent<Cannon>();
    Engine::GameObject* person = world->Find("Person");
    auto* ragdoll = person->GetComponent<App::Player::RagdollHelper>();
    // Half a second for the person to settle on the ground, so that being upright and the position
    // read below are a steady starting point.
    world->RunSeconds(0.5f, Frame);
    ASSERT_FALSE(ragdoll->Ragdolled());
    const Vec3 stood = person->GetTransform().Position();

    // Frame by frame, as its truck sprays it.
    auto spray = [&](float seconds, bool pressed) {
        // The sum of float frames can land just under the limit and add a frame. Stopping 1e-4 s
        // early prevents that: 0.5 s gives 30 frames.
        for (float t = 0.0f; t < seconds - 1e-4f; t += Frame) {
            world->RunSeconds(Frame, Frame);
            cannon->Control(pressed);
        }
    };
    spray(0.5f, true);
    // 0.5 s at 8 m/s is 4 m. The tolerance is a little more than the 0.13 m the jet grows in one
    // frame.
    EXPECT_NEAR(cannon->Distance, 4.0f, 0.15f) << "8 m a second";
    EXPECT_FALSE(ragdoll->Ragdolled()) << "the jet has not reached the person 6 m away yet";
    // 1.25 s in all, and 8 m/s x 1.25 s = 10 m. On the way the jet passes the person at 6 m, after
    // about 0.75 s.
    spray(0.75f, true);
    EXPECT_NEAR(cannon->Distance, cannon->MaxDistance, 1e-3f) << "10 m after 1.25 s";
    EXPECT_TRUE(ragdoll->Ragdolled()) << "knocked over by the jet";
    // Without a limit this extra second would take the jet to 18 m.
    spray(1.0f, true);
    EXPECT_FLOAT_EQ(cannon->Distance, cannon->MaxDistance) << "and no farther";
    // The barrel faces +z, so being carried along the jet shows as a larger z than where the
    // person stood.
    EXPECT_GT(person->GetComponentInChildren<App::Player::RagdollHelper>()->pelvis->Position().z, stood.z + 0.5f)
        << "carried along the jet";
    // A single frame with the control released must bring the length to exactly zero, not shrink
    // it gradually.
    spray(Frame, false);
    EXPECT_EQ(cannon->Distance, 0.0f) << "the next jet starts from the barrel again";
    EXPECT_FALSE(cannon->Spraying());
}

TEST(FiretruckTest, TheBarrelStopsAtItsLimitsWhateverItAimsAt) {
    struct Case {
        Vec3 target;
        float elevation;  // where the barrel settles, degrees
    } cases[] = {{Vec3(0.0f, -40.0f, 5.0f), -10.0f}, {Vec3(0.0f, 60.0f, 5.0f), 60.0f}, {Vec3(10.0f, 1.0f, 0.0f), 0.0f}};
    // The barrel is 1 m up. The first target is 41 m below it and 5 m ahead, about 83 degrees
    // down, so the barrel stops at -10. The second is 59 m above, about 85 degrees up, and it
    // stops at 60. The third is level with it, 10 m to the side, and needs only the turret.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.elevation);
        // A new world for each case, so that every one starts with the barrel level and facing +z.
        auto world = TurretWith("");
        auto* tower = world->Find("Truck/Tower")->GetComponent<TankTowerControl>();
        Engine::Transform& aim = world->Find("Aim")->GetTransform();
        aim.SetPosition(c.target);
        tower->targetTransform.Reset(&aim);
        tower->currentState = TankTowerState::Target;
        // The default speeds: 1.5 degrees a second for the turret, 3 for the barrel.
        for (int second = 0; second < 70; ++second) {
            world->RunSeconds(1.0f, Frame);
            // The limits are checked every second on the way, since the settled angle alone would
            // not show an overshoot that came back.
            ASSERT_GE(tower->Elevation(), tower->minCannonAngle - 1e-3f);
            ASSERT_LE(tower->Elevation(), tower->maxCannonAngle + 1e-3f);
        }
        EXPECT_NEAR(tower->Elevation(), c.elevation, 0.01f);
        const Vec3 forward = world->Find("Truck/Tower/Barrel")->GetTransform().Forward();
        // Compares the reported elevation with the barrel's real direction: the y of a unit vector
        // is the sine of its angle above the horizon.
        EXPECT_NEAR(std::asin(forward.y) * Engine::Math::Rad2Deg, c.elevation, 0.1f) << "the barrel points there";
        // Only the third target lies to the side. It takes a 90 degree turn, 60 s at 1.5 degrees a
        // second, which the 70 s above cover. 0.99 allows about 8 degrees off +x.
        if (c.target.x > 0.0f) {
            EXPECT_GT(forward.x, 0.99f) << "the turret turned to face it";
        }
    }
}

TEST(FiretruckTest, ACyclistInTheJetIsThrownOffAlongItAndHurt) {
    auto world = TurretWith(R"(, {"template": "bicycle", "name": "Bike", "position": [0, 0, 6], "rotation": [0, 90, 0]},
        {"template": "driver", "name": "Rider", "position": [0, 0.05, 6]})");
    auto* cannon = world->Find("Truck/Tower/Barrel")->GetComponent<Cannon>();
    auto* bike = world->Find("Bike")->GetComponent<App::Vehicles::VehicleComponents>();
    Engine::GameObject* rider = world->Find("Rider");
    auto* seat = rider->GetComponent<App::Vehicles::BicycleDriver>();
    auto* health = rider->GetComponent<App::Health>();
    world->RunSeconds(0.2f, Frame);
    seat->RunDirectlySitting(bike);
    world->RunSeconds(0.5f, Frame);
    ASSERT_TRUE(seat->SittingInVehicle());
    // Read once the rider is seated and before the first spray, so the difference below is the
    // jet's doing.
    const float full = health->GetCurrentHealthNumeric();
    // Spraying ends in the frame the rider comes off, or after 2 s if that doesn't happen. The jet
    // needs about 0.75 s to cover the 6 m to the bicycle.
    for (float t = 0.0f; t < 2.0f && seat->SittingInVehicle(); t += Frame) {
        world->RunSeconds(Frame, Frame);
        cannon->Control(true);
    }
    EXPECT_FALSE(seat->SittingInVehicle()) << "thrown off";
    // Exactly one helping of RiderDamage: the jet must not hurt the rider again in each frame it
    // touches him.
    EXPECT_FLOAT_EQ(health->GetCurrentHealthNumeric(), full - Cannon::RiderDamage);
    auto* ragdoll = rider->GetComponent<App::Player::RagdollHelper>();
    world->RunSeconds(0.3f, Frame);
    EXPECT_TRUE(ragdoll->Ragdolled());
    // The rider started at z = 6, so this asks for half a metre of travel along the jet.
    EXPECT_GT(ragdoll->pelvis->Position().z, 6.5f) << "carried along the jet";
}

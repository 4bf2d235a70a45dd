// A four-wheel car, a two-wheeler and a board on wheel colliders, driven through the real loop at 50 steps/s.
#include <gtest/gtest.h>

#include <cmath>

#include "PhysicsTestSupport.h"
#include "engine/core/Transform.h"
#include "engine/physics/CarController.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/WheelCollider.h"
#include "support/TestWorld.h"

using namespace Engine;
using PhysicsTest::StepHook;

namespace {

// Builds one child object of the car; x and z are relative to the car's origin. The name must be
// one that the CarController's wheel list contains.
std::string Wheel(const std::string& name, float x, float z) {
    return R"({"name": ")" + name + R"(", "position": [)" + std::to_string(x) + ", 0.3, " + std::to_string(z) +
           R"(], "components": [{"type": "WheelCollider", "radius": 0.35, "suspensionDistance": 0.3}]})";
}

// The centre of mass is set to 0.3, well below the middle of the body box at 0.7, which makes the
// car harder to tip in turns. The order of the wheel names gives the wheel indices, so 2 and 3 are
// the rear pair.
std::string CarScene() {
    return R"({"objects": [
      {"name": "Ground", "position": [0, -0.5, 0], "components": [{"type": "BoxCollider", "size": [400, 1, 400]}]},
      {"name": "Car", "tag": "Vehicle", "position": [0, 0.4, 0], "components": [
          {"type": "Rigidbody", "mass": 1200, "customCenterOfMass": true, "centerOfMass": [0, 0.3, 0]},
          {"type": "BoxCollider", "center": [0, 0.7, 0], "size": [1.8, 0.6, 4.2]},
          {"type": "CarController", "wheels": ["FL", "FR", "RL", "RR"]},
          {"type": "StepHook"}],
       "children": [)" +
           Wheel("FL", -0.8f, 1.4f) + "," + Wheel("FR", 0.8f, 1.4f) + "," + Wheel("RL", -0.8f, -1.4f) + "," +
           Wheel("RR", 0.8f, -1.4f) + "]}]}";
}

// The fields stand in the order of Move's arguments, so {0, 1, 0, 0} is full throttle and {} lets
// go of everything.
struct Input {
    float steering = 0, accel = 0, footbrake = 0, handbrake = 0;
};

// Keeps a car driving under a fixed input. The hook installed in SetUp calls Move at each physics
// step with whatever input holds; Drive changes input and lets time pass. Each test begins with
// the car already settled.
class PhysicsCar : public ::testing::Test {
protected:
    void SetUp() override {
        PhysicsTest::RegisterTestTypes();
        world = TestSupport::MakeWorld();
        world->MakeCurrent();
        TestSupport::BuildScene(*world, CarScene());
        car = world->Find("Car")->GetComponent<CarController>();
        body = world->Find("Car")->GetComponent<Rigidbody>();
        // Reads the input member afresh at every step, so Drive need not install a new hook.
        world->Find("Car")->GetComponent<StepHook>()->step = [this](StepHook&) {
            car->Move(input.steering, input.accel, input.footbrake, input.handbrake);
        };
        Drive({}, 1.0f);  // settle on the springs
    }
    void Drive(Input in, float seconds) {
        // The input stays in force after Drive returns, until the next call replaces it.
        input = in;
        world->RunSeconds(seconds, 0.02f);
    }
    // Signed, so it turns negative in reverse, where Speed() could not tell the directions apart.
    float ForwardSpeed() const { return glm::dot(body->Velocity(), body->GetTransform().Forward()); }
    // The y of the up vector is the cosine of the tilt: 0.95 allows about 18°.
    bool Upright() const { return body->GetTransform().Up().y > 0.95f; }

    std::unique_ptr<World> world;
    // Both point into the world and are valid only while it lives.
    CarController* car = nullptr;
    Rigidbody* body = nullptr;
    Input input;
};

}  // namespace

TEST_F(PhysicsCar, RestsOnItsSpringsAllWheelsGrounded) {
    EXPECT_LT(body->Speed(), 0.05f);
    EXPECT_TRUE(Upright());
    for (auto& w : car->Wheels()) {
        ASSERT_TRUE(w);
        EXPECT_TRUE(w->IsGrounded());
        WheelHit hit;
        ASSERT_TRUE(w->GetGroundHit(hit));
        // The weight is spread evenly over four wheels placed symmetrically: 1200 * 9.81 / 4 =
        // 2943 N each, give or take about a tenth.
        EXPECT_NEAR(hit.force, 1200 * 9.81f / 4, 300.0f);
        EXPECT_EQ(hit.collider->Name(), "Ground");
    }
}

// One continuous drive: each phase starts with the speed and heading the last one left, so the
// order of the phases cannot be changed.
TEST_F(PhysicsCar, AcceleratesBrakesReversesAndTurns) {
    Drive({0, 1, 0, 0}, 4.0f);
    float speed = ForwardSpeed();
    EXPECT_GT(speed * 3.6f, 40.0f);
    // The controller reports km/h, the body m/s; 40 km/h is about 11 m/s.
    EXPECT_NEAR(car->CurrentSpeed(), speed * 3.6f, 1.0f);
    EXPECT_NEAR(body->Position().x, 0.0f, 0.3f);  // straight ahead
    EXPECT_TRUE(Upright());
    EXPECT_GT(car->Revs(), 0.0f);
    EXPECT_GT(car->CurrentGear(), 0);
    for (auto& w : car->Wheels()) EXPECT_GT(w->Rpm(), 100.0f);

    // The pedal pushed back: brakes first (Move(s, a, a, 0) with a = −1)...
    Drive({0, -1, -1, 0}, 1.0f);
    EXPECT_LT(ForwardSpeed(), speed - 5.0f);
    // Still rolling forwards after one second, so the speed was lost to braking and not to reverse
    // drive.
    EXPECT_GT(ForwardSpeed(), 0.0f);
    EXPECT_EQ(car->BrakeInput(), 1.0f);
    // ...then, once stopped, reverses.
    Drive({0, -1, -1, 0}, 5.0f);
    EXPECT_LT(ForwardSpeed(), -1.0f);
    EXPECT_TRUE(Upright());

    // From rest, steering right while driving curves to the right (+x) and turns the heading clockwise.
    Drive({0, 0, 0, 1}, 3.0f);
    EXPECT_LT(body->Speed(), 0.3f);
    // The car has already travelled far along z, so the curve is measured from here.
    Vec3 start = body->Position();
    Drive({1, 0.5f, 0, 0}, 4.0f);
    Vec3 moved = body->Position() - start;
    float yaw = body->GetTransform().EulerAngles().y;
    EXPECT_GT(moved.x, 2.0f);
    EXPECT_GT(yaw, 45.0f);
    EXPECT_LT(yaw, 360.0f);
    EXPECT_TRUE(Upright());
}

// The benchmark's cruise: a quarter of the steering, half throttle below 30 km/h. The figures are the ones the
// car drove before the wheel and steering code was made cheaper; a change of the driving shows here.
TEST_F(PhysicsCar, CruisesACurveAtThirtyKilometresAnHourOnTheSameLine) {
    // Takes the place of the fixture's hook, so input no longer has any effect. The throttle is
    // chosen anew at every step: half below 30 km/h, none from 30 upwards.
    world->Find("Car")->GetComponent<StepHook>()->step = [this](StepHook&) {
        car->Move(0.2f, car->CurrentSpeed() < 30.0f ? 0.5f : 0.0f, 0.0f, 0.0f);
    };
    // Brings the car up to speed; these five seconds are left out of the average.
    world->RunSeconds(5.0f, 0.02f);
    double sum = 0.0;
    int steps = 0;
    // Gives the same commands as the hook before it, so the drive goes on undisturbed while the
    // speed is summed. It refers to local variables and may run only while this test is on the
    // stack.
    world->Find("Car")->GetComponent<StepHook>()->step = [&](StepHook&) {
        car->Move(0.2f, car->CurrentSpeed() < 30.0f ? 0.5f : 0.0f, 0.0f, 0.0f);
        sum += car->CurrentSpeed();
        ++steps;
    };
    world->RunSeconds(10.0f, 0.02f);
    ASSERT_GT(steps, 0);
    EXPECT_NEAR(sum / steps, 30.09, 0.1);
    const Vec3 p = body->Position();
    // The end point depends on every step before it, so even a small change in grip or steering
    // adds up here.
    EXPECT_NEAR(p.x, 61.82f, 0.25f);
    EXPECT_NEAR(p.z, -13.77f, 0.25f);
    EXPECT_NEAR(body->GetTransform().EulerAngles().y, 200.94f, 0.5f);
}

// The skid is looked for after just 0.2 s, or ten steps, while the car is still moving fast; once
// it stands there is no slide left to detect.
TEST_F(PhysicsCar, HandbrakeStopsARollingCarAndSkids) {
    Drive({0, 1, 0, 0}, 3.0f);
    // Without enough speed the skid check below would mean nothing, so the test ends here if the
    // car is too slow.
    ASSERT_GT(ForwardSpeed(), 8.0f);
    Drive({0, 0, 0, 1}, 0.2f);
    EXPECT_EQ(car->HandbrakeInput(), 1.0f);
    EXPECT_TRUE(car->IsSkidding(2) || car->IsSkidding(3));  // the locked rear tyres slide
    Drive({0, 0, 0, 1}, 5.0f);
    EXPECT_LT(body->Speed(), 0.1f);
    EXPECT_TRUE(Upright());
}

// There is no CarController here: the test sets torque on the wheel colliders directly, which
// shows that they also work singly and in pairs.
TEST(PhysicsWheels, TwoWheelerAndBoardRollOnTheirWheels) {
    PhysicsTest::RegisterTestTypes();
    auto world = TestSupport::MakeWorld();
    TestSupport::BuildScene(*world, R"({"objects": [
      {"name": "Ground", "position": [0, -0.5, 0], "components": [{"type": "BoxCollider", "size": [400, 1, 400]}]},
      {"name": "Bike", "position": [0, 0.4, 0], "components": [
          {"type": "Rigidbody", "mass": 200, "constraints": 64, "customCenterOfMass": true, "centerOfMass": [0, 0.3, 0]},
          {"type": "BoxCollider", "center": [0, 0.8, 0], "size": [0.3, 0.5, 1.6]}, {"type": "StepHook"}],
       "children": [
          {"name": "Front", "position": [0, 0.3, 0.7], "components": [{"type": "WheelCollider", "radius": 0.33, "spring": 20000, "damper": 2000}]},
          {"name": "Back", "position": [0, 0.3, -0.7], "components": [{"type": "WheelCollider", "radius": 0.33, "spring": 20000, "damper": 2000}]}]},
      {"name": "Board", "position": [5, 0.3, 0], "components": [
          {"type": "Rigidbody", "mass": 80, "constraints": 80},
          {"type": "BoxCollider", "center": [0, 0.3, 0], "size": [0.6, 0.2, 0.3]}],
       "children": [{"name": "Wheel", "position": [0, 0.2, 0], "components": [{"type": "WheelCollider", "radius": 0.25, "spring": 15000, "damper": 1500}]}]}]})");
    auto* back = world->Find("Bike/Back")->GetComponent<WheelCollider>();
    auto* wheel = world->Find("Board/Wheel")->GetComponent<WheelCollider>();
    // Lets the springs settle first; a wheel has to touch the ground before its torque can move
    // anything.
    world->RunSeconds(1.0f, 0.02f);
    EXPECT_TRUE(back->IsGrounded());
    EXPECT_TRUE(wheel->IsGrounded());
    // Set once and kept by the wheel for the whole run. 150 / 0.33 is about 455 N on 200 kg, or
    // 2.3 m/s²; the board gets 160 N on 80 kg, or 2 m/s². Either could cover some 9 m in three
    // seconds, so the limits below are loose.
    back->SetMotorTorque(150);
    wheel->SetMotorTorque(40);
    world->RunSeconds(3.0f, 0.02f);
    Rigidbody* bike = world->Find("Bike")->GetComponent<Rigidbody>();
    Rigidbody* board = world->Find("Board")->GetComponent<Rigidbody>();
    EXPECT_GT(bike->Position().z, 2.0f);
    EXPECT_GT(board->Position().z, 1.0f);
    EXPECT_GT(bike->GetTransform().Up().y, 0.95f);  // roll frozen: the game's own code keeps real bikes up
    Vec3 p;
    Quat q;
    back->GetWorldPose(p, q);
    // The wheel's centre stands one radius above the ground at y = 0.
    EXPECT_NEAR(p.y, 0.33f, 0.05f);  // the wheel model sits on the ground
    // Braking brings them to a stop.
    back->SetMotorTorque(0);
    back->SetBrakeTorque(400);
    world->Find("Bike/Front")->GetComponent<WheelCollider>()->SetBrakeTorque(400);
    world->RunSeconds(4.0f, 0.02f);
    EXPECT_LT(bike->Speed(), 0.2f);
}

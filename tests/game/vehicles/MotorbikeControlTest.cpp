// The street motorbike on a flat ground, ridden by a stand-in that feeds its control every physics step: the
// brakes against the motion and the reverse limit, the brakes holding a released bike, the steering narrowing
// with speed, the nose going down in the air, the crash thresholds, and a far traffic bike left unanimated.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/physics/Rigidbody.h"
#include "engine/physics/WheelCollider.h"
#include "game/vehicles/car/CarStopper.h"
#include "game/vehicles/motorbike/AIBikeControl.h"
#include "game/vehicles/motorbike/MotorbikeAnimator.h"
#include "game/vehicles/motorbike/MotorbikeControl.h"
#include "game/vehicles/motorbike/MotorbikeCrasher.h"
#include "game/vehicles/traffic/AIVehicle.h"
#include "tests/game/player/PlayerTestSupport.h"

using App::Vehicles::Motorbike::MotorbikeControl;
using Engine::Vec3;

namespace {

constexpr float Step = 0.02f;

// Holds the inputs and gives them to the bike's control every physics step.
struct StandInRider : Engine::Behaviour {
    float h = 0.0f, v = 0.0f, brake = 0.0f;
    bool ride = true;
    void FixedUpdate() override {
        if (ride)
            if (auto* bike = GetComponent<MotorbikeControl>()) bike->Control(h, v, brake, 0.0f, true);
    }
};

struct BikeWorld {
    // The bike at (0, y, 0) facing +z, the player 10 m to its side (or `playerDistance` away along x).
    explicit BikeWorld(float y = 0.0f, float playerDistance = 10.0f) {
        world = PlayerTests::MakeGameWorld();
        TestSupport::BuildScene(*world, R"({"objects": [
            {"name": "Ground", "layer": 20, "position": [0, -0.5, 0], "scale": [400, 1, 400],
             "components": [{"type": "BoxCollider"}]},
            {"template": "player", "position": [)" + std::to_string(playerDistance) + R"(, 0.05, 0]},
            {"template": "moto_street", "name": "Bike", "position": [0, )" + std::to_string(y) + R"(, 0]}]})");
        bike = world->Find("Bike");
        control = bike->GetComponent<MotorbikeControl>();
        body = bike->GetComponent<Engine::Rigidbody>();
        // Nobody rides it but the stand-in: the stopper of an empty bike stays out of the way.
        bike->GetComponent<App::Vehicles::CarStopper>()->SetEnabled(false);
        rider = bike->AddComponent<StandInRider>();
        world->RunSeconds(0.5f, Step);
    }
    void Run(float seconds) { world->RunSeconds(seconds, Step); }
    float Speed() const { return glm::dot(body->Velocity(), bike->GetTransform().Forward()); }
    void Roll(float metresPerSecond) { body->SetVelocity(bike->GetTransform().Forward() * metresPerSecond); }

    std::unique_ptr<Engine::World> world;
    Engine::GameObject* bike = nullptr;
    MotorbikeControl* control = nullptr;
    Engine::Rigidbody* body = nullptr;
    StandInRider* rider = nullptr;
};

TEST(MotorbikeControl, BackWhileRollingForwardBrakesThenReversesUpToTwoMetresASecond) {
    BikeWorld w;
    w.Roll(6.0f);
    w.rider->v = -1.0f;
    w.Run(Step);
    EXPECT_EQ(w.control->backWheel->MotorTorque(), 0.0f) << "brakes, does not reverse yet";
    EXPECT_FLOAT_EQ(w.control->backWheel->BrakeTorque(), w.control->breakTorque);
    EXPECT_FLOAT_EQ(w.control->frontWheel->BrakeTorque(), w.control->breakTorque);
    ASSERT_TRUE([&] {
        for (int i = 0; i < 300; ++i, w.Run(Step))
            if (w.Speed() < 0.0f) return true;
        return false;
    }()) << "once nearly stopped the same input reverses";
    float fastest = 0.0f;
    for (int i = 0; i < 250; ++i) {
        w.Run(Step);
        fastest = std::min(fastest, w.Speed());
    }
    EXPECT_LT(fastest, -1.5f);
    EXPECT_GT(fastest, -w.control->maxBackSpeed - 0.3f);
    EXPECT_EQ(w.control->GetRevs(), 0.0f) << "no revs while reversing";
}

TEST(MotorbikeControl, AReleasedBikeBelowTheStopSpeedIsHeldByItsBrakes) {
    BikeWorld w;
    w.Roll(0.5f);
    const Vec3 start = w.bike->GetTransform().Position();
    w.Run(2.0f);
    EXPECT_FLOAT_EQ(w.control->backWheel->BrakeTorque(), w.control->breakTorque);
    EXPECT_LT(glm::distance(w.bike->GetTransform().Position(), start), 0.3f);
    EXPECT_LT(std::fabs(w.Speed()), 0.05f);
    EXPECT_GT(w.bike->GetTransform().Up().y, 0.99f) << "it stands on its two wheels";
}

struct SteerCase {
    const char* name;
    float kmh, expected;  // the front wheel's angle at full steering, degrees
};

class MotorbikeSteering : public ::testing::TestWithParam<SteerCase> {};

// The template's band: the full 30 degrees up to 10 km/h, 3 degrees from 60 km/h, a straight line between.
TEST_P(MotorbikeSteering, TheSteeringRangeShrinksWithSpeed) {
    const SteerCase& c = GetParam();
    BikeWorld w;
    w.rider->ride = false;
    w.Roll(c.kmh / 3.6f);
    w.control->Control(1.0f, 0.0f, 0.0f, 0.0f, false);
    EXPECT_NEAR(w.control->frontWheel->SteerAngle(), c.expected, 0.05f);
    w.control->Control(-1.0f, 0.0f, 0.0f, 0.0f, false);
    EXPECT_NEAR(w.control->frontWheel->SteerAngle(), -c.expected, 0.05f);
}

INSTANTIATE_TEST_SUITE_P(Speeds, MotorbikeSteering,
                         ::testing::Values(SteerCase{"standing", 0.0f, 30.0f}, SteerCase{"at10", 9.0f, 30.0f},
                                           SteerCase{"at35", 35.0f, 16.5f}, SteerCase{"at90", 90.0f, 3.0f},
                                           SteerCase{"backing", -7.2f, 30.0f}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(MotorbikeControl, AirborneTheNoseGoesDownToSixtyDegreesAndTheBikeCannotSteer) {
    BikeWorld w(60.0f);
    w.rider->h = 1.0f;
    w.Run(0.1f);
    EXPECT_EQ(w.control->frontWheel->SteerAngle(), 0.0f);
    float steepest = 0.0f;
    for (int i = 0; i < 100; ++i) {
        w.Run(Step);
        ASSERT_FALSE(w.control->backWheel->IsGrounded() || w.control->frontWheel->IsGrounded());
        steepest = std::max(steepest, Engine::Math::DeltaAngle(0.0f, w.bike->GetTransform().EulerAngles().x));
    }
    EXPECT_GT(steepest, 45.0f) << "nose down";
    EXPECT_LT(steepest, 75.0f) << "not beyond the limit";
    EXPECT_EQ(w.control->frontWheel->SteerAngle(), 0.0f);

    // The traffic skips the air control: the nose stays where it was.
    BikeWorld traffic(60.0f);
    traffic.control->AiOptimized = true;
    traffic.body->SetRotation(Engine::Math::Identity);
    traffic.body->SetAngularVelocity(Vec3(0.0f));
    traffic.Run(1.0f);
    EXPECT_LT(std::fabs(Engine::Math::DeltaAngle(0.0f, traffic.bike->GetTransform().EulerAngles().x)), 2.0f);
}

struct CrashCase {
    const char* name;
    Vec3 impulse;  // in the bike's frame (it faces +z): z along it, y up
    bool onVehicle, throws;
};

class MotorbikeCrash : public ::testing::TestWithParam<CrashCase> {};

// With the thresholds at their defaults: 4000 N s against a vehicle, 5000 against anything else.
TEST_P(MotorbikeCrash, OnlyAHardEnoughHorizontalHitThrowsTheRider) {
    const CrashCase& c = GetParam();
    BikeWorld w;
    auto* crasher = w.bike->GetComponent<App::Vehicles::Motorbike::MotorbikeCrasher>();
    crasher->commonCrashImpulse = 5000.0f;
    crasher->vehicleCrashImpulse = 4000.0f;
    EXPECT_EQ(crasher->ThrowsRider(c.impulse, c.onVehicle), c.throws);
}

INSTANTIATE_TEST_SUITE_P(
    Hits, MotorbikeCrash,
    ::testing::Values(CrashCase{"headOnACar", Vec3(0, 0, -4200), true, true},
                      CrashCase{"softlyOnACar", Vec3(0, 0, -3800), true, false},
                      CrashCase{"onAWallAsHardAsOnTheCar", Vec3(0, 0, -4200), false, false},
                      CrashCase{"hardOnAWall", Vec3(0, 0, -5200), false, true},
                      CrashCase{"fromTheSide", Vec3(3600, 0, 3600), false, true},
                      CrashCase{"landingFromAJump", Vec3(0, 9000, -500), false, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(AIBikeControl, AFarTrafficBikeRidesUnanimatedAndANearOneLeans) {
    for (const float distance : {50.0f, 10.0f}) {
        BikeWorld w(0.0f, distance);
        w.rider->ride = false;
        auto* brain = w.bike->GetComponent<App::Vehicles::AIVehicle>();
        // The brain's outputs held by hand: full throttle, steering hard left.
        brain->SetEnabled(false);
        brain->vehicleStatus = App::Vehicles::VehicleStatus::AI;
        brain->AIAccel = 1.0f;
        brain->AISteer = -1.0f;
        w.Run(1.0f);
        auto* model = w.bike->GetComponent<App::Vehicles::Motorbike::MotorbikeAnimator>();
        EXPECT_TRUE(w.control->AiOptimized);
        EXPECT_GT(w.Speed(), 1.0f) << distance << " m: it rides";
        if (distance > App::Vehicles::Bike::AIBikeControl::ThinnedFrom)
            EXPECT_EQ(model->lastTiltAngle, 0.0f) << "not animated";
        else
            EXPECT_GT(model->lastTiltAngle, 1.0f) << "leans left into the turn";
    }
}

}  // namespace

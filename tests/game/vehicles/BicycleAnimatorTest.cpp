// The bicycle's wheels roll the ground they cover: in a tenth of a second at a ground speed, each wheel turns
// through the distance over its radius, the crank half as far, and the handlebar takes the steering angle.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "game/vehicles/bicycle/BicycleAnimator.h"
#include "game/vehicles/bicycle/Spinner.h"
#include "tests/game/player/PlayerTestSupport.h"

namespace {

constexpr float Frame = 1.0f / 60.0f;
constexpr float Pi = 3.14159265358979f;

struct Case {
    float speed;  // m/s
    float steer;  // degrees
};

class BicycleAnimatorRates : public ::testing::TestWithParam<Case> {};

// The turn a spinner has made since it stood still, in degrees (below half a turn).
float Turned(const App::Vehicles::Bicycle::Spinner& spinner, const Engine::Quat& from) {
    return Engine::Math::Angle(from, spinner.GetTransform().LocalRotation());
}

}  // namespace

TEST_P(BicycleAnimatorRates, WheelsRollTheGroundCoveredAndThePedalsTurnAtHalfTheirRate) {
    const Case c = GetParam();
    auto world = PlayerTests::MakeGameWorld();
    TestSupport::BuildScene(*world, R"({"objects": [
        {"name": "Ground", "layer": 20, "position": [0, -0.5, 0], "scale": [50, 1, 50],
         "components": [{"type": "BoxCollider"}]},
        {"template": "bicycle", "name": "Bike", "position": [0, 0, 0]}]})");
    Engine::GameObject* bike = world->Find("Bike");
    ASSERT_TRUE(bike);
    auto* animator = bike->GetComponent<App::Vehicles::Bicycle::BicycleAnimator>();
    ASSERT_TRUE(animator && animator->frontWheel && animator->backWheel && animator->pedals && animator->handles);
    const float radius = animator->wheelDiameter / 2.0f;
    ASSERT_GT(radius, 0.1f);
    world->RunFrames(1, Frame);
    const Engine::Quat front = animator->frontWheel->GetTransform().LocalRotation();
    const Engine::Quat back = animator->backWheel->GetTransform().LocalRotation();
    const Engine::Quat crank = animator->pedals->GetTransform().LocalRotation();

    animator->SetSpeed(c.speed, c.steer);
    const float seconds = 0.1f;
    world->RunFrames(static_cast<int>(seconds / Frame + 0.5f), Frame);

    // The ground covered over the radius, in degrees.
    const float rolled = std::fabs(c.speed) * seconds / radius * 180.0f / Pi;
    EXPECT_NEAR(Turned(*animator->frontWheel, front), rolled, 1.0f);
    EXPECT_NEAR(Turned(*animator->backWheel, back), rolled, 1.0f);
    EXPECT_NEAR(Turned(*animator->pedals, crank), rolled * animator->pedalsRatio, 1.0f);
    EXPECT_NEAR(animator->frontWheel->rate, c.speed * 360.0f / (Pi * animator->wheelDiameter), 0.01f);
    EXPECT_NEAR(Engine::Math::Yaw(animator->handles->LocalRotation()), c.steer < 0 ? c.steer + 360.0f : c.steer, 0.01f);

    // Stopped, everything stands still and the handlebar is straight.
    animator->Stop();
    const Engine::Quat still = animator->frontWheel->GetTransform().LocalRotation();
    world->RunFrames(10, Frame);
    EXPECT_NEAR(Turned(*animator->frontWheel, still), 0.0f, 1e-3f);
    EXPECT_NEAR(Engine::Math::Angle(animator->handles->LocalRotation(), Engine::Quat(1, 0, 0, 0)), 0.0f, 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(Speeds, BicycleAnimatorRates,
                         ::testing::Values(Case{2.0f, 0.0f}, Case{5.0f, 20.0f}, Case{-1.5f, -15.0f}));

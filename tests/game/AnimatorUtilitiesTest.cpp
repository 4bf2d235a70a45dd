/*
 * Exercises three small helpers used with the animator: state handles and groups of them, a blend
 * that moves a float parameter towards a target, and a set of fire-once event flags. The first two
 * work on a real Animator with a three-state controller, advanced by hand with Step or Tick so
 * that each time span is exact. The flags need neither a world nor an animator.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "game/GameModule.h"
#include "game/core/AnimatorEventBugFix.h"
#include "game/core/AnimatorMachine.h"
#include "game/core/AnimatorState.h"
#include "game/core/AutoBlend.h"
#include "support/TestWorld.h"

using namespace App;

namespace {

// The controller has no transitions, so a state changes only when a test asks for it.
constexpr const char* Controller = R"({
  "parameters": [{"name": "Blend", "type": "float", "default": 0}],
  "layers": [{"name": "Base Layer", "defaultState": "Idle", "states": [
    {"name": "Idle", "length": 1, "loop": true},
    {"name": "Walk", "length": 1, "loop": true},
    {"name": "Jump", "length": 1, "loop": false}]}]})";

class AnimatorUtilitiesTest : public ::testing::Test {
protected:
    void SetUp() override {
        world = TestSupport::MakeWorld();
        RegisterGameTypes();
        animator = world->CreateObject("Hero")->AddComponent<Engine::Animator>();
        std::string error;
        auto ctrl = Engine::AnimatorController::FromJson(nlohmann::json::parse(Controller), "test", error);
        ASSERT_TRUE(ctrl) << error;
        animator->SetController(ctrl);
        // One step runs before any test body, so the tests begin with the default state already
        // playing.
        animator->Step(0.02f);
    }
    std::unique_ptr<Engine::World> world;
    // Points at a component of an object made in the world, so it must not be used once the world
    // is gone.
    Engine::Animator* animator = nullptr;
};

TEST_F(AnimatorUtilitiesTest, StatesAreRecognisedNowAndNext) {
    AnimatorState idle("Base Layer.Idle", animator, 0);
    AnimatorState walk("Base Layer.Walk", animator, 0);
    AnimatorState jump("Base Layer.Jump", animator, 0);
    AnimatorMachine moving({walk, jump});
    EXPECT_TRUE(idle.Running());
    EXPECT_FALSE(moving.RunningNowOrNext());

    // After 0.1 of the 0.5 second cross-fade, Idle still counts as the running state and Walk only
    // as the next one.
    walk.RunCross(0.5f);
    animator->Step(0.1f);
    EXPECT_TRUE(idle.Running());
    EXPECT_TRUE(walk.RunningNext());
    EXPECT_FALSE(walk.Running());
    EXPECT_FALSE(moving.Running());
    EXPECT_TRUE(moving.RunningNext());
    EXPECT_TRUE(moving.RunningNowOrNext());
    // Six more steps bring the total to 0.7 seconds, past the end of the fade, so Walk is current
    // and nothing is next.
    for (int i = 0; i < 6; ++i) animator->Step(0.1f);
    EXPECT_TRUE(walk.Running());
    EXPECT_FALSE(walk.RunningNext());
    EXPECT_FALSE(idle.RunningNowOrNext());

    // No Step follows: RunPrompt has to make the state current at once, without a blend.
    jump.RunPrompt();
    EXPECT_TRUE(jump.Running());
    EXPECT_TRUE(moving.Running());
}

TEST_F(AnimatorUtilitiesTest, AutoBlendGlidesAndSnapsToItsTarget) {
    // The blend speed is 2 units a second, so 0.25 seconds moves the value by 0.5. The next 0.3
    // seconds would add 0.6 and reach 1.1, but the value stops at the target.
    int blend = Engine::Animator::StringToHash("Blend");
    AutoBlend glide(blend, 2.0f, animator);
    EXPECT_TRUE(glide.Done());
    EXPECT_EQ(glide.TargetValue(), 0.0f);

    glide.BlendTo(1.0f);
    glide.Tick(0.25f);
    EXPECT_FLOAT_EQ(animator->GetFloat(blend), 0.5f);
    EXPECT_FALSE(glide.Done());
    glide.Tick(0.3f);  // would overshoot
    EXPECT_FLOAT_EQ(animator->GetFloat(blend), 1.0f);
    EXPECT_TRUE(glide.Done());

    // Forcing moves the target along with the value; otherwise Done would be false and the next
    // Tick would pull the value back.
    glide.ForceValue(0.3f);
    EXPECT_FLOAT_EQ(animator->GetFloat(blend), 0.3f);
    EXPECT_TRUE(glide.Done());
    glide.BlendTo(0.3f);  // already there
    glide.Tick(0.01f);
    EXPECT_FLOAT_EQ(animator->GetFloat(blend), 0.3f);
    EXPECT_TRUE(glide.Done());

    // Gliding down obeys the same limit: 0.3 - 0.2 leaves 0.1, and the second step stops at 0
    // instead of going to -0.1.
    glide.BlendTo(0.0f);
    glide.Tick(0.1f);
    EXPECT_NEAR(animator->GetFloat(blend), 0.1f, 1e-6f);
    glide.Tick(0.1f);
    EXPECT_FLOAT_EQ(animator->GetFloat(blend), 0.0f);
    EXPECT_TRUE(glide.Done());
}

TEST(AnimatorEventBugFixTest, EachEventActsOnceUntilCleared) {
    AnimatorEventBugFix flags(2);
    EXPECT_TRUE(flags.SetFiredAndTest(0));
    EXPECT_FALSE(flags.SetFiredAndTest(0));
    EXPECT_TRUE(flags.SetFiredAndTest(1));
    flags.Clear();
    EXPECT_TRUE(flags.SetFiredAndTest(0));
    // Two flags were asked for, so index 2 is out of range: it is refused with one log line.
    // Capturing starts here so that only this call is counted.
    Engine::LogCapture log;
    EXPECT_FALSE(flags.SetFiredAndTest(2));
    EXPECT_EQ(log.Lines().size(), 1u);
}

}  // namespace

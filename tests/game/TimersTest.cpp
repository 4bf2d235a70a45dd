/*
 * Timers and a trigger latch are checked while time moves in fixed steps of 0.02 seconds. The
 * timers are given no clock and read the current world's, so the world has to exist before a run
 * starts. The latch has no clock at all and moves only when it is told that a step has begun.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "game/GameModule.h"
#include "game/core/DurationTimer.h"
#include "game/core/TriggerMonitor.h"
#include "support/TestWorld.h"

using namespace App;

namespace {

constexpr float Frame = 0.02f;

class TimersTest : public ::testing::Test {
protected:
    void SetUp() override {
        world = TestSupport::MakeWorld();
        RegisterGameTypes();
        world->RunFrames(3, Frame);  // away from time 0
    }
    std::unique_ptr<Engine::World> world;
};

TEST_F(TimersTest, ANewTimerIsIdle) {
    DurationTimer timer;
    EXPECT_FALSE(timer.Done());
    EXPECT_FALSE(timer.InProgress());
    EXPECT_FALSE(timer.Running());
    EXPECT_EQ(timer.GetProgress(), 0.0f);
}

TEST_F(TimersTest, ARunGoesFromInProgressToDoneOnTheFrameClock) {
    DurationTimer timer;
    timer.Run(0.2f);
    EXPECT_TRUE(timer.InProgress());
    EXPECT_NEAR(timer.GetProgress(), 0.0f, 1e-5f);
    // Five frames make 0.1 of the 0.2 seconds, hence one half.
    world->RunFrames(5, Frame);
    EXPECT_TRUE(timer.InProgress());
    EXPECT_NEAR(timer.GetProgress(), 0.5f, 1e-3f);
    // Eleven frames make 0.22 seconds. Going one past the end keeps float rounding from deciding
    // the result.
    world->RunFrames(6, Frame);
    EXPECT_TRUE(timer.Done());
    EXPECT_FALSE(timer.InProgress());
    // Running stays true after the end and only Stop clears it, so it cannot be used to ask
    // whether time is left.
    EXPECT_TRUE(timer.Running());
    EXPECT_EQ(timer.GetProgress(), 1.0f);
    timer.Stop();
    EXPECT_FALSE(timer.Running());
    EXPECT_FALSE(timer.Done());
    EXPECT_EQ(timer.GetProgress(), 0.0f);
}

TEST_F(TimersTest, AZeroLengthRunIsDoneAtOnceAndKeepsRunningUntilStopped) {
    DurationTimer timer;
    timer.Run(0.0f);
    EXPECT_TRUE(timer.Done());
    EXPECT_FALSE(timer.InProgress());
    float progress = timer.GetProgress();
    // Dividing zero elapsed time by a zero duration would give NaN, so this length needs its own
    // answer.
    EXPECT_FALSE(std::isnan(progress));
    EXPECT_EQ(progress, 1.0f);
    world->RunFrames(10, Frame);
    EXPECT_TRUE(timer.Running());
    EXPECT_TRUE(timer.Done());
    timer.Stop();
    EXPECT_FALSE(timer.Running());
}

TEST_F(TimersTest, TimersStandStillWhileTheTimeScaleIsZero) {
    DurationTimer frameTimer(false);
    DurationTimer stepTimer(true);
    frameTimer.Run(0.1f);
    stepTimer.Run(0.1f);
    world->GetTime().SetTimeScale(0.0f);
    // Fifty frames would be a full second, ten times the run, if the scale did not hold both
    // clocks still.
    world->RunFrames(50, Frame);
    EXPECT_TRUE(frameTimer.InProgress());
    EXPECT_TRUE(stepTimer.InProgress());
    world->GetTime().SetTimeScale(1.0f);
    world->RunFrames(10, Frame);
    EXPECT_TRUE(frameTimer.Done());
    EXPECT_TRUE(stepTimer.Done());
}

TEST_F(TimersTest, FakeDoneUsesTheFrameClockEvenForAPhysicsTimer) {
    DurationTimer timer(true);
    timer.FakeDone(2.0f);
    float now = world->GetTime().FrameTime();
    EXPECT_EQ(timer.DoneAt(), now);
    // So soon after the world's start this time is negative, so a negative start must still count
    // as running.
    EXPECT_EQ(timer.StartedAt(), now - 2.0f);
    EXPECT_EQ(timer.Duration(), 2.0f);
    EXPECT_TRUE(timer.Running());
}

TEST_F(TimersTest, TriggerLatchClearsOneStepAfterTheLastContact) {
    Engine::GameObject* other = world->CreateObject("Other");
    // The latch only hands the pointer back, so any component can play the collider.
    Engine::Component* collider = &other->GetTransform();
    // Per physics step: is the contact delivered, and is the latch set after that step's contacts.
    struct Step {
        bool contact;
        bool latched;
    };
    const Step steps[] = {{false, false}, {true, true}, {false, true}, {false, false},
                          {true, true},   {true, true}, {true, true},  {false, true}, {false, false}};
    TriggerMonitor monitor;
    int n = 0;
    for (const Step& s : steps) {
        // Advancing comes before the step's contacts. A contact in step 1 therefore still holds in
        // step 2 and is gone in step 3.
        monitor.AdvanceStep();
        if (s.contact) monitor.MarkTrigger(collider);
        EXPECT_EQ(monitor.IsTriggered(), s.latched) << "step " << n;
        EXPECT_EQ(monitor.GetTrigger(), s.latched ? collider : nullptr) << "step " << n;
        ++n;
    }
    monitor.MarkTrigger(collider);
    // An explicit exit clears the latch at once, without waiting for a step.
    monitor.MarkTriggerExit();
    EXPECT_FALSE(monitor.IsTriggered());
}

}  // namespace

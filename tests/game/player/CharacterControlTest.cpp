// Locomotion rules on flat ground, one physics step at a time.
#include <gtest/gtest.h>

#include <memory>

#include "engine/audio/AudioSystem.h"
#include "game/player/CharacterControl.h"
#include "game/player/PlayerAnimatorHandler.h"
#include "tests/game/player/PlayerTestSupport.h"

using namespace PlayerTests;
using App::Player::CharacterControl;

namespace {

constexpr float Step = 0.02f;  // one physics step per frame

// A player on flat ground, ready to be driven through `driver`. The raw pointers refer to objects
// living in `world` and must not be used after it is gone. Tests with several cases build a new
// one for each case, so no speed, turn or airborne state carries over.
struct Flat {
    std::unique_ptr<Engine::World> world;
    Engine::GameObject* player;
    MoveDriver* driver;
    CharacterControl* control;
    Engine::Rigidbody* body;
    explicit Flat(const std::string& extra = "") : world(FlatGroundWithPlayer(extra)) {
        player = Player(*world);
        driver = Drive(*world);
        control = player->GetComponent<CharacterControl>();
        body = player->GetComponent<Engine::Rigidbody>();
        // 25 steps for the player to settle, so that tests start from a grounded character at
        // rest.
        world->RunSeconds(0.5f, Step);
    }
    float Yaw() const { return player->GetTransform().EulerAngles().y; }
    void Steps(int n) { world->RunFrames(n, Step); }
};

TEST(CharacterControl, TheTemplateStartsGroundedWithItsProbeAndFrozenRotation) {
    Flat f;
    EXPECT_TRUE(f.control->Grounded());
    EXPECT_FLOAT_EQ(f.control->m_OrigGroundCheckDistance, 0.3f);
    // The mask keeps just the rotation bits, and all of them have to be set; other constraints on
    // the body do not matter here.
    EXPECT_EQ(f.body->Constraints() & Engine::RigidbodyConstraints::FreezeRotation,
              Engine::RigidbodyConstraints::FreezeRotation);
}

TEST(CharacterControl, AFallAtTwoHundredMetresASecondStopsOnAMetreOfGround) {
    // A dive from high above: 4 m a step against ground 1 m thick, from heights a metre apart so that every
    // phase of the step against the ground's surface is tried.
    for (float height : {60.0f, 61.0f, 62.0f, 63.0f}) {
        SCOPED_TRACE(height);
        Flat f;
        const Engine::Vec3 above(0.4f, height, -0.3f);
        f.player->GetTransform().SetPosition(above);
        // The transform and the body are both moved, so that they agree on the position when the
        // next step begins.
        f.body->SetPosition(above);
        f.body->SetVelocity(Engine::Vec3(0.0f, -200.0f, 0.0f));
        // At 4 m a step even the fall from 63 m takes about 16 steps; the rest of the two seconds
        // lets the body come to rest. Had it passed through the ground, it would be far below y =
        // 0 by then.
        f.Steps(100);
        EXPECT_NEAR(f.player->GetTransform().Position().y, 0.0f, 0.1f);
        EXPECT_TRUE(f.control->Grounded());
        EXPECT_LT(Engine::Math::Magnitude(f.body->Velocity()), 0.5f);
    }
}

TEST(CharacterControl, MoveInputUpToOneIsKeptAndLongerIsNormalised) {
    struct Case {
        float length;
        float forward;
    };
    for (Case c : {Case{0.5f, 0.5f}, Case{1.0f, 1.0f}, Case{2.0f, 1.0f}, Case{0.0f, 0.0f}}) {
        Flat f;
        // The input points along z, the way the player faces, so all of it should come out as
        // forward amount and none as turn. A length of 2 is cut to 1, while 0.5 must stay 0.5 and
        // not be stretched to full speed.
        f.driver->move = Engine::Vec3(0, 0, c.length);
        f.Steps(1);
        EXPECT_NEAR(f.control->m_ForwardAmount, c.forward, 1e-4f) << c.length;
        EXPECT_NEAR(f.control->m_TurnAmount, 0.0f, 1e-4f) << c.length;
    }
}

TEST(CharacterControl, AJumpWhileCrouchingIsIgnored) {
    Flat f;
    f.driver->crouch = true;
    f.driver->jump = true;
    f.Steps(5);
    EXPECT_TRUE(f.control->Grounded());
    EXPECT_LT(f.body->Velocity().y, 0.5f);
    // A jump would have shortened the probe, to 0.1 on its first step, so the full length is
    // further proof that none began.
    EXPECT_FLOAT_EQ(f.control->m_GroundCheckDistance, 0.3f);
}

TEST(CharacterControl, TheProbeIsShortRightAfterAJumpAndBackToItsLengthWhenFalling) {
    Flat f;
    // Drops the lengths recorded while the player settled, so that index 0 is the step of the
    // jump.
    f.driver->probeLengths.clear();
    f.driver->jump = true;
    f.Steps(150);
    const auto& probe = f.driver->probeLengths;
    ASSERT_GT(probe.size(), 3u);
    EXPECT_FLOAT_EQ(probe[0], 0.1f);  // the jump step
    EXPECT_FLOAT_EQ(probe[1], 0.15f);  // rising
    // Once falling the probe is back to 0.3 and stays so, through the landing.
    size_t firstFalling = 0;
    // The search starts at 1, which leaves 0 free to mean "not found"; the assertion below then
    // fails for a probe that never recovered as well as for one that recovered too early.
    for (size_t i = 1; i < probe.size() && !firstFalling; ++i)
        if (probe[i] == 0.3f) firstFalling = i;
    // More than ten steps means the probe stayed short for over 0.2 s of rising.
    ASSERT_GT(firstFalling, 10u);
    for (size_t i = 1; i < firstFalling; ++i) EXPECT_FLOAT_EQ(probe[i], 0.15f) << i;
    for (size_t i = firstFalling; i < probe.size(); ++i) EXPECT_FLOAT_EQ(probe[i], 0.3f) << i;
    EXPECT_TRUE(f.control->Grounded());
}

TEST(CharacterControl, AirControlPushesOnlyWhileTheForwardSpeedIsBelowOne) {
    struct Case {
        float forwardSpeed;
        bool pushed;
    };
    for (Case c : {Case{0.0f, true}, Case{0.5f, true}, Case{1.5f, false}, Case{3.0f, false}}) {
        Flat f;
        f.driver->jump = true;
        f.Steps(3);
        ASSERT_FALSE(f.control->Grounded());
        Engine::Vec3 v = f.body->Velocity();
        // The forward speed is replaced but the vertical speed of the jump is kept, so the player
        // stays in the air for the measured steps.
        f.body->SetVelocity(Engine::Vec3(0.0f, v.y, c.forwardSpeed));
        // Cleared just before two steps, so the list holds exactly two samples and their
        // difference is the gain of a single step.
        f.driver->velocities.clear();
        f.driver->move = Engine::Vec3(0, 0, 1);
        f.Steps(2);
        ASSERT_EQ(f.driver->velocities.size(), 2u);
        const float gained = f.driver->velocities[1].z - f.driver->velocities[0].z;
        // The air force acts on the body's mass for one step.
        if (c.pushed) EXPECT_NEAR(gained, f.control->maxAirborneMoveForce / f.body->Mass() * Step, 1e-3f) << c.forwardSpeed;
        else EXPECT_NEAR(gained, 0.0f, 1e-3f) << c.forwardSpeed;
    }
}

TEST(CharacterControl, InTheAirGravityIsDoubledWhateverTheMassAndNothingIsAddedWhileTheBodysGravityIsOff) {
    struct Case {
        float mass;
        bool gravity;  // the body's own: off while flying or on the rope
        float gained;  // vertical speed over one step with no input
    };
    // What gravity adds in one step: 9.81 * 0.02 = 0.1962 m/s. Doubled, the expected change is
    // -0.3924 m/s, the same for 1 kg and 70 kg; an extra pull applied as a fixed force would
    // differ between the two.
    const float g = 9.81f * Step;
    for (Case c : {Case{1.0f, true, -2.0f * g}, Case{70.0f, true, -2.0f * g}, Case{70.0f, false, 0.0f}}) {
        SCOPED_TRACE(testing::Message() << c.mass << " kg, gravity " << c.gravity);
        Flat f;
        f.body->SetMass(c.mass);
        // High enough that the four steps below end well before the ground.
        const Engine::Vec3 high(0.0f, 20.0f, 0.0f);
        f.player->GetTransform().SetPosition(high);
        f.body->SetPosition(high);
        f.body->SetVelocity(Engine::Vec3(0.0f));
        f.body->SetUseGravity(c.gravity);
        f.driver->move = Engine::Vec3(0, 0, -1);  // backwards: the air push would add to it
        // These steps let the control notice that it has left the ground before anything is
        // measured; it was grounded until the move.
        f.Steps(2);
        ASSERT_FALSE(f.control->Grounded());
        f.driver->velocities.clear();
        f.Steps(2);
        ASSERT_EQ(f.driver->velocities.size(), 2u);
        const Engine::Vec3 change = f.driver->velocities[1] - f.driver->velocities[0];
        EXPECT_NEAR(change.y, c.gained, 1e-3f);
        // The whole velocity is compared, not just its vertical part, so with the body's gravity
        // off the backward input must not have pushed it either.
        if (!c.gravity) {
            EXPECT_NEAR(Engine::Math::Magnitude(f.body->Velocity()), 0.0f, 1e-4f);
        }
    }
}

TEST(CharacterControl, TurningFollowsTheRules) {
    struct Case {
        const char* name;
        bool optimizedForAI, applyRotationForAI, blockRotation;
        bool turns;
    };
    // BlockRotation wins over everything else. With optimizedForAI set, the character turns only
    // if ApplyRotationForAI asks for it; without it, no request is needed.
    for (Case c : {Case{"player", false, false, false, true}, Case{"blocked", false, false, true, false},
                   Case{"pedestrian", true, false, false, false}, Case{"pedestrianAsked", true, true, false, true},
                   Case{"pedestrianAskedButBlocked", true, true, true, false}}) {
        Flat f;
        f.control->optimizedForAI = c.optimizedForAI;
        f.control->ApplyRotationForAI = c.applyRotationForAI;
        f.control->BlockRotation = c.blockRotation;
        const float yaw = f.Yaw();
        f.driver->move = Engine::Vec3(1, 0, 0);  // to the right
        f.Steps(10);
        const float turned = std::abs(f.Yaw() - yaw);
        if (c.turns) EXPECT_GT(turned, 10.0f) << c.name;
        else EXPECT_LT(turned, 1e-3f) << c.name;
        // The animator follows the input either way.
        EXPECT_GT(f.player->GetComponent<Engine::Animator>()->GetFloat("Turn"), 0.5f) << c.name;
    }
}

TEST(CharacterControl, FootstepsNeverRepeatTheSameClipTwiceInARow) {
    // The list is shared between the test and the audio backend, which the audio system takes
    // over, so the test can still read it afterwards. Clips are recorded by address, and equal
    // addresses mean the same clip.
    auto started = std::make_shared<std::vector<const Engine::AudioClip*>>();
    Flat f;
    // Installed after the player has settled, so sounds from the set-up are not in the list.
    f.world->GetSystem<Engine::AudioSystem>()->SetBackend(std::make_unique<RecordingAudio>(started));
    ASSERT_EQ(f.control->FootstepClips().size(), 4u);
    f.driver->move = Engine::Vec3(0, 0, 1);
    f.Steps(500);  // ten seconds of running
    // Guards the loop below, which would pass without checking anything on an empty list.
    ASSERT_GT(started->size(), 20u);
    for (size_t i = 1; i < started->size(); ++i) EXPECT_NE((*started)[i], (*started)[i - 1]) << i;
    // Every clip gets its turn.
    for (const auto& clip : f.control->FootstepClips())
        EXPECT_NE(std::find(started->begin(), started->end(), clip.get()), started->end());
}

TEST(CharacterControl, NoFootstepsInTheAirOrStandingStill) {
    auto started = std::make_shared<std::vector<const Engine::AudioClip*>>();
    Flat f;
    f.world->GetSystem<Engine::AudioSystem>()->SetBackend(std::make_unique<RecordingAudio>(started));
    f.Steps(100);  // standing
    f.driver->jump = true;
    f.Steps(20);  // rising, no input
    // One list covers both phases, so a single step sound while standing or while rising fails the
    // test.
    EXPECT_EQ(started->size(), 0u);
}

TEST(CharacterControl, AKickMutesFootstepsUntilShortlyAfterItEnds) {
    Flat f;
    auto* handler = f.player->GetComponent<App::Player::PlayerAnimatorHandler>();
    handler->SetKick(true);
    f.Steps(10);
    // The gate being open means that footsteps are muted.
    EXPECT_TRUE(f.control->m_GateOpen);
    handler->SetKick(false);
    f.Steps(30);  // 0.6 s
    EXPECT_TRUE(f.control->m_GateOpen);
    // 36 steps since the kick ended make 0.72 s, just past the 0.7 s of `duration`; at 0.6 s the
    // gate was still open.
    f.Steps(6);
    EXPECT_FALSE(f.control->m_GateOpen);
    EXPECT_FLOAT_EQ(f.control->duration, 0.7f);
}

TEST(CharacterControl, ASeatedCharacterCountsAsOnTheGroundForTheAnimator) {
    Flat f;
    auto* animator = f.player->GetComponent<Engine::Animator>();
    f.driver->jump = true;
    f.Steps(5);
    ASSERT_FALSE(f.control->Grounded());
    EXPECT_FALSE(animator->GetBool("OnGround"));
    // A bare object with no components: having a parent is enough to count as seated. The player
    // is still in mid-air, so Grounded() stays false and the animator's flag alone changes.
    Engine::GameObject* seat = f.world->CreateObject("Seat");
    f.player->GetTransform().SetParent(&seat->GetTransform());
    f.Steps(1);
    EXPECT_FALSE(f.control->Grounded());
    EXPECT_TRUE(animator->GetBool("OnGround"));
}

}  // namespace

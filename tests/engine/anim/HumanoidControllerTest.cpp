// The shared humanoid controller and the garage door controller, loaded from the assets and played through
// the real loop the way the game's components drive them.
#include <gtest/gtest.h>

#include <set>

#include "AnimProbes.h"
#include "engine/anim/AnimationSystem.h"
#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "support/TestWorld.h"

using namespace Engine;

namespace {

// At this step 64 frames are one second, so a frame count such as 64 * 3 below reads as three
// seconds.
constexpr float Dt = 1.0f / 64.0f;

// Gives each test a fresh world with one "Hero". The event log lives in that world, so counts
// start from zero per test but add up within one. RootMotionTaker sits on the same object, so root
// motion goes into its sum and the transform stays put.
class HumanoidController : public ::testing::Test {
protected:
    void SetUp() override {
        // Has to come before the scene is built, because the scene names the probe components by
        // their registered strings.
        AnimTest::RegisterProbes();
        world = TestSupport::MakeWorld();
        TestSupport::BuildScene(*world, R"({"objects": [{"name": "Hero", "components": [
            {"type": "Animator", "controller": "humanoid"}, {"type": "HumanoidRig"}, {"type": "AnimEventProbe"},
            {"type": "RootMotionTaker"}]}]})");
        anim = world->Find("Hero")->GetComponent<Animator>();
        // A missing controller leaves an animator that does nothing, and Current() reads through
        // Controller(). A fatal failure in SetUp keeps the test body from running in that case.
        ASSERT_TRUE(anim->HasController());
    }
    // During a fade this still gives the outgoing state; the new name appears when the fade is
    // over. "?" means no state has the current hash.
    std::string Current(int layer = 0) {
        auto info = anim->GetCurrentAnimatorStateInfo(layer);
        for (const auto& st : anim->Controller()->layers[layer].states)
            if (st.fullHash == info.fullPathHash) return st.name;
        return "?";
    }
    // Runs frames and returns the distinct current states of a layer in the order they were seen.
    std::vector<std::string> Follow(int frames, int layer = 0) {
        // Starts with the state before the first frame, so expected lists begin with the state
        // being left, and back() has an element to read.
        std::vector<std::string> seen{Current(layer)};
        for (int i = 0; i < frames; ++i) {
            world->Frame(Dt);
            // Compares with the last entry alone, so a state that is returned to is listed again,
            // as in GrenadeIdle, GrenadeThrow, GrenadeIdle. A state entered and left within one
            // frame would be missed.
            if (Current(layer) != seen.back()) seen.push_back(Current(layer));
        }
        return seen;
    }
    AnimTest::EventLog& Events() { return world->Slot<AnimTest::EventLog>(); }
    std::unique_ptr<World> world;
    Animator* anim = nullptr;
};

TEST_F(HumanoidController, HasEveryParameterLayerStateAndEventTheGameUses) {
    const AnimatorController& c = *anim->Controller();
    auto kind = [&](const char* name) {
        int i = c.FindParameter(Animator::StringToHash(name));
        // An unknown name gives -1 and fails the comparison by name, instead of indexing
        // parameters with a negative number.
        return i < 0 ? -1 : static_cast<int>(c.parameters[i].type);
    };
    for (const char* f : {"Forward", "Turn", "Jump", "JumpLeg", "IdleBlend", "Gun", "FlyX", "FlyZ", "SitOnBicycleBlend",
                          "InvestigateBlend"})
        EXPECT_EQ(kind(f), static_cast<int>(AnimatorParameterType::Float)) << f;
    for (const char* b : {"Crouch", "OnGround", "Fight", "Punch", "Kick", "LoopGunFire", "UseCar", "UseBike",
                          "UseBicycle", "UseGyroboard", "MirrorGetInVehicle", "UseHelicopter", "ThrowOutDriver",
                          "Climb", "ClimbMove", "PullToRope", "PullRope", "Roll", "Fly", "Rescue", "Investigate"})
        EXPECT_EQ(kind(b), static_cast<int>(AnimatorParameterType::Bool)) << b;
    for (const char* t : {"StandUp", "Shot", "Reload", "ThrowGrenade"})
        EXPECT_EQ(kind(t), static_cast<int>(AnimatorParameterType::Trigger)) << t;

    // Fatal, because the checks below use layer index 3.
    ASSERT_EQ(anim->LayerCount(), 4);
    EXPECT_EQ(anim->GetLayerName(0), "Base Layer");
    EXPECT_EQ(anim->GetLayerName(3), "GrenadeTorsoLayer");
    for (const char* s : {"NullState", "Grounded", "StandUpFromBack", "StandUpFromBelly", "FightIdle", "Punch",
                          "OpenCarDoor", "GetInCar", "CloseCarDoorFromInside", "SittingInCar", "GetOutOffCar",
                          "CloseCarDoor", "ThrowOutDriver", "GetOnBike", "SittingOnBike", "GetOffBike",
                          "SittingInHelicopter", "GetOnGyroboard", "StandingOnGyroboard", "GetOffGyroboard",
                          "GetOnBicycle", "SittingOnBicycle", "GetOffBicycle", "ClimbIdle", "ClimbMove", "PullToRope",
                          "PullRope", "Fly"})
        EXPECT_TRUE(anim->HasState(0, Animator::StringToHash(std::string("Base Layer.") + s))) << s;
    for (const char* s : {"GrenadeIdle", "GrenadeThrow"})
        EXPECT_TRUE(anim->HasState(3, Animator::StringToHash(std::string("GrenadeTorsoLayer.") + s))) << s;

    // Gathers names over all layers, so the check is that an event exists somewhere, not which
    // state sends it.
    std::set<std::string> events;
    for (const auto& layer : c.layers)
        for (const auto& st : layer.states)
            for (const auto& e : st.events) events.insert(e.function);
    for (const char* e : {"OnPunch", "OnKick", "OffKick", "OnThrowGrenade", "partikly", "vypniPartikly", "Fire",
                          "OnThrowOutDriver", "OnOpenDoor", "OnCloseDoor", "OnGetOffBike"})
        EXPECT_TRUE(events.count(e)) << e;
    EXPECT_TRUE(anim->GetCurrentAnimatorStateInfo(0).IsName("Base Layer.Grounded"));
}

TEST_F(HumanoidController, CarEntryWithThrowOutAndExitPlayInOrderWithTheirEvents) {
    world->RunFrames(5, Dt);
    // Both flags are set between two frames, so the next update sees them together and the
    // throw-out state is played between opening the door and getting in.
    anim->SetBool("ThrowOutDriver", true);
    anim->SetBool("UseCar", true);
    EXPECT_EQ(Follow(64 * 6), (std::vector<std::string>{"Grounded", "OpenCarDoor", "ThrowOutDriver", "GetInCar",
                                                         "CloseCarDoorFromInside", "SittingInCar"}));
    anim->SetBool("UseCar", false);
    EXPECT_EQ(Follow(64 * 3), (std::vector<std::string>{"SittingInCar", "GetOutOffCar", "CloseCarDoor", "Grounded"}));
    std::vector<std::string> order;
    // Log lines look like "12:OnOpenDoor"; cutting after the first colon drops the frame number
    // and leaves the method. The log is not cleared between entry and exit, so one list covers
    // both.
    for (auto& l : Events().lines) order.push_back(l.substr(l.find(':') + 1));
    EXPECT_EQ(order, (std::vector<std::string>{"OnOpenDoor", "OnThrowOutDriver", "OnCloseDoor", "OnOpenDoor",
                                                "OnCloseDoor"}));
}

TEST_F(HumanoidController, RidingSequencesFollowTheirUseFlags) {
    struct Case {
        const char* flag;
        std::vector<std::string> on, off;
    };
    const Case cases[] = {
        {"UseBike", {"Grounded", "GetOnBike", "SittingOnBike"}, {"SittingOnBike", "GetOffBike", "Grounded"}},
        {"UseBicycle", {"Grounded", "GetOnBicycle", "SittingOnBicycle"}, {"SittingOnBicycle", "GetOffBicycle", "Grounded"}},
        {"UseGyroboard", {"Grounded", "GetOnGyroboard", "StandingOnGyroboard"},
         {"StandingOnGyroboard", "GetOffGyroboard", "Grounded"}},
        {"UseHelicopter", {"Grounded", "SittingInHelicopter"}, {"SittingInHelicopter", "Grounded"}},
        {"Fly", {"Grounded", "Fly"}, {"Fly", "Grounded"}},
        {"Climb", {"Grounded", "ClimbIdle"}, {"ClimbIdle", "Grounded"}},
        {"PullRope", {"Grounded", "PullRope"}, {"PullRope", "Grounded"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.flag);
        // Puts every case at the start of Grounded, whatever the case before it left behind.
        anim->Play("Grounded", 0, 0.0f);
        world->Frame(Dt);
        anim->SetBool(c.flag, true);
        EXPECT_EQ(Follow(64 * 3), c.on);
        anim->SetBool(c.flag, false);
        EXPECT_EQ(Follow(64 * 3), c.off);
    }
    // The log has run through all seven cases, so this also shows that no other ride sends the
    // event.
    EXPECT_EQ(Events().Count("OnGetOffBike"), 1);
}

TEST_F(HumanoidController, PunchKickAndGrenadeFireTheirEventsOncePerBlow) {
    anim->SetBool("Fight", true);
    anim->SetBool("Punch", true);
    world->RunFrames(20, Dt);
    EXPECT_EQ(Current(), "Punch");
    // Punch is a bool, and unlike a trigger it is not used up by the transition that tests it. It
    // is cleared while the blow is playing so that one blow is thrown.
    anim->SetBool("Punch", false);
    world->RunFrames(64, Dt);
    EXPECT_EQ(Current(), "FightIdle");
    EXPECT_EQ(Events().Count("OnPunch"), 1);

    anim->SetBool("Kick", true);
    // The flag is held for 8 frames, 0.125 s, and the two seconds after that let the kick finish
    // and send both of its events.
    world->RunFrames(8, Dt);
    anim->SetBool("Kick", false);
    world->RunFrames(64 * 2, Dt);
    EXPECT_EQ(Events().Count("OnKick"), 1);
    EXPECT_EQ(Events().Count("OffKick"), 1);
    anim->SetBool("Fight", false);
    world->RunFrames(32, Dt);
    EXPECT_EQ(Current(), "Grounded");

    // The grenade layer throws on its trigger; its release event comes once the layer has weight.
    anim->SetLayerWeight(3, 1.0f);
    anim->SetTrigger("ThrowGrenade");
    EXPECT_EQ(Follow(64 * 2, 3), (std::vector<std::string>{"GrenadeIdle", "GrenadeThrow", "GrenadeIdle"}));
    EXPECT_EQ(Events().Count("OnThrowGrenade"), 1);
}

TEST_F(HumanoidController, StandUpFromTheBackEndsGroundedAndWalkingMovesTheBody) {
    anim->Play("Base Layer.StandUpFromBack");
    // No frame has run yet: Play changes the state at once. The short name matches as well as the
    // full path used above.
    EXPECT_TRUE(anim->GetCurrentAnimatorStateInfo(0).IsName("StandUpFromBack"));
    world->RunFrames(64 * 3, Dt);
    EXPECT_EQ(Current(), "Grounded");

    // Forward 1 runs at 5.5 m/s of root motion, handed to the component that takes it over.
    auto* taker = anim->GetComponent<AnimTest::RootMotionTaker>();
    // Drops whatever was added while standing up, so the sum covers the run alone.
    taker->total = Vec3(0.0f);
    for (int i = 0; i < 128; ++i) {
        // Each call moves the value part of the way, so it is repeated every frame. Two seconds
        // are 20 times the 0.1 s damping time, enough to come within 0.001 of 1.
        anim->SetFloat("Forward", 1.0f, 0.1f, Dt);  // damped the way the locomotion feeds it
        world->Frame(Dt);
    }
    EXPECT_NEAR(anim->GetFloat("Forward"), 1.0f, 1e-3f);
    // Two seconds at 5.5 m/s would be 11 m. The lower limit allows the damped start to cost up to
    // 1 m, about 0.18 s at full speed.
    EXPECT_GT(taker->total.z, 10.0f);
    EXPECT_LT(taker->total.z, 11.0f);  // the damped start costs a little
    EXPECT_NEAR(anim->GetTransform().Position().z, 0.0f, 1e-6f);  // taken over: the transform stays
}

// Open is the input and PlayingAnim is what the controller reports back; the test reads
// PlayingAnim and does not set it.
TEST(GarageDoorController, OpeningAndClosingReportPlayingAnim) {
    auto world = TestSupport::MakeWorld();
    TestSupport::BuildScene(*world, R"({"objects": [{"name": "Door", "components": [
        {"type": "Animator", "controller": "garage_door"}]}]})");
    Animator* a = world->Find("Door")->GetComponent<Animator>();
    ASSERT_TRUE(a->HasController());
    EXPECT_FALSE(a->GetBool("PlayingAnim"));
    a->SetInteger("Open", 1);
    // Two frames are enough for the door to have started moving. With the 64 that follow, the
    // movement must be over within 66 frames, just above one second.
    world->RunFrames(2, Dt);
    EXPECT_TRUE(a->GetBool("PlayingAnim"));
    world->RunFrames(64, Dt);
    EXPECT_FALSE(a->GetBool("PlayingAnim"));
    EXPECT_TRUE(a->GetCurrentAnimatorStateInfo(0).IsName("Opened"));
    a->SetInteger("Open", 0);
    world->RunFrames(2, Dt);
    EXPECT_TRUE(a->GetBool("PlayingAnim"));
    world->RunFrames(64, Dt);
    EXPECT_FALSE(a->GetBool("PlayingAnim"));
    EXPECT_TRUE(a->GetCurrentAnimatorStateInfo(0).IsName("Closed"));
}

}  // namespace

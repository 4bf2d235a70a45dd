// The player character's ragdoll on a real physics ground: falling, standing up from the back or the belly,
// the height it stands up at, rigs without toes, vehicles knocking it down and the stand-up delay.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "game/core/DamageTypes.h"
#include "game/core/Health.h"
#include "game/player/PlayerAnimatorHandler.h"
#include "game/player/RagdollHelper.h"
#include "game/player/RagdollInteractor.h"
#include "tests/game/player/PlayerTestSupport.h"

using namespace App::Player;
using Engine::Vec3;

namespace {

// Drives the template player's ragdoll through whole falls and stand-ups in a simulated world and
// checks the state after each phase. SetRagdolled starts or ends a fall at once, while the root's
// placement, the blend and the stand-up animation need frames to pass, so the tests alternate
// direct calls with Run. RagdollInteractor would get a living body up by itself, and tests that
// choose the moment themselves block it through standUpBlocked. All simulated time advances in
// steps of this length, so Run(2.0f) is about 100 frames.
constexpr float Frame = 0.02f;

// The box is 1 unit thick and placed by its centre, half a unit below the wanted surface: a top of
// 6 gives a centre of 5.5 and a box from 5 to 6. The text ends in a comma because another object
// always follows it in the scene.
std::string Ground(float top) {
    return R"({"name": "Ground", "layer": 20, "position": [0, )" + std::to_string(top - 0.5f) +
           R"(, 0], "scale": [60, 1, 60], "components": [{"type": "BoxCollider"}]},)";
}

// One player in a world of its own, with the components the tests poke at. The world owns
// everything the raw pointers refer to. The player starts 0.05 above groundTop even when there is
// no ground, so that value then serves as the start height.
struct Body {
    std::unique_ptr<Engine::World> world;
    Engine::GameObject* player = nullptr;
    RagdollHelper* ragdoll = nullptr;
    RagdollInteractor* interactor = nullptr;
    App::Health* health = nullptr;
    PlayerAnimatorHandler* handler = nullptr;

    // groundTop: the ground's top face, or none when `withGround` is false; `extra` adds objects (a comma after).
    explicit Body(float groundTop = 0.0f, bool withGround = true, const std::string& extra = "") {
        world = PlayerTests::MakeGameWorld();
        TestSupport::BuildScene(*world, R"({"objects": [)" + (withGround ? Ground(groundTop) : std::string()) + extra +
                                            R"({"template": "player", "position": [0, )" +
                                            std::to_string(groundTop + 0.05f) + R"(, 0]}]})");
        player = PlayerTests::Player(*world);
        ragdoll = player->GetComponent<RagdollHelper>();
        interactor = player->GetComponent<RagdollInteractor>();
        health = player->GetComponent<App::Health>();
        handler = player->GetComponent<PlayerAnimatorHandler>();
    }
    void Run(float seconds) { world->RunSeconds(seconds, Frame); }
    Engine::Transform& Root() { return player->GetTransform(); }
    // The search result is dereferenced unchecked, so the name must belong to a bone that still
    // exists. That matters in the tests that destroy bones.
    Engine::Transform& Bone(const char* name) { return *Root().FindDeep(name); }
};

TEST(RagdollHelper, FallsOnItsLimbsAndStandsUpOnTheGround) {
    Body b;
    ASSERT_NE(b.ragdoll, nullptr);
    b.Run(0.5f);
    ASSERT_GE(b.ragdoll->bodyParts.size(), 11u);
    ASSERT_TRUE(b.ragdoll->pelvis);
    auto* pelvisCollider = b.ragdoll->pelvis->GetGameObject().GetComponent<Engine::Collider>();
    auto* pelvisBody = b.ragdoll->pelvis->GetGameObject().GetComponent<Engine::Rigidbody>();
    // Animated: kinematic limbs with their colliders off, but the hips stay a trigger for shots to find.
    for (const BodyPart& part : b.ragdoll->bodyParts) {
        EXPECT_TRUE(part.body->IsKinematic());
        EXPECT_EQ(part.collider->IsEnabled(), part.transform.Get() == b.ragdoll->pelvis.Get());
    }
    EXPECT_TRUE(pelvisCollider->IsTrigger());
    EXPECT_FLOAT_EQ(pelvisBody->Mass(), RagdollHelper::LimbPelvisMass);
    EXPECT_FALSE(b.ragdoll->_body->IsKinematic());

    std::vector<bool> written;
    b.ragdoll->OnRaggdolled.Subscribe([&](bool v) { written.push_back(v); });
    int standUps = 0;
    b.ragdoll->OnStandUpDone.Subscribe([&] { ++standUps; });
    b.ragdoll->SetRagdolled(false);  // nothing to end: only the event
    EXPECT_EQ(b.ragdoll->state, RagdollState::animated);
    EXPECT_FALSE(b.ragdoll->Ragdolled());

    b.interactor->standUpBlocked = true;  // this test decides when to get up
    b.ragdoll->SetRagdolled(true);
    // No frame has run since either call, so the event is raised inside SetRagdolled itself. The
    // leading false comes from the call that had nothing to end.
    EXPECT_EQ(written, (std::vector<bool>{false, true}));
    EXPECT_EQ(b.ragdoll->state, RagdollState::ragdolled);
    for (const BodyPart& part : b.ragdoll->bodyParts) {
        EXPECT_FALSE(part.body->IsKinematic());
        EXPECT_TRUE(part.collider->IsEnabled());
    }
    EXPECT_FALSE(pelvisCollider->IsTrigger());
    // Limbs and character body swap roles: the limbs now move by physics, while the body is held
    // kinematic with its collider off, so that it does not push against its own limbs.
    EXPECT_TRUE(b.ragdoll->_body->IsKinematic());
    EXPECT_FALSE(b.ragdoll->_collider->IsEnabled());
    EXPECT_FALSE(b.ragdoll->animator->IsEnabled());

    b.Run(2.0f);
    EXPECT_LT(b.ragdoll->pelvis->Position().y, 0.45f);  // lying on the ground
    b.ragdoll->SetRagdolled(false);
    EXPECT_EQ(b.ragdoll->state, RagdollState::blendToAnim);
    // Ragdolled() stays true while the character is getting up. It turns false only when the
    // stand-up is done, so it does not mean the same as the ragdolled state.
    EXPECT_TRUE(b.ragdoll->standUpStarted && b.ragdoll->Ragdolled() && b.ragdoll->StandingUp());
    EXPECT_TRUE(b.ragdoll->animator->IsEnabled());
    EXPECT_FALSE(b.ragdoll->_body->IsKinematic());
    // The call above changes the state at once, but the root's new place is checked only after a
    // frame has run.
    b.Run(Frame);
    // The root went under the fallen hips, onto the ground.
    const Vec3 hips = b.ragdoll->ragdolledHipPosition;
    EXPECT_NEAR(b.Root().Position().x, hips.x, 0.6f);
    EXPECT_NEAR(b.Root().Position().z, hips.z, 0.6f);
    EXPECT_NEAR(b.Root().Position().y, 0.0f, 0.06f);

    // With the frame above, about 0.62 s have passed since the stand-up began. That is enough for
    // the blend but not for the animation, so the state alone cannot tell whether the character is
    // up.
    b.Run(0.6f);
    EXPECT_EQ(b.ragdoll->state, RagdollState::animated);  // the blend is over
    EXPECT_TRUE(b.ragdoll->Ragdolled());                  // the stand-up animation is not
    EXPECT_EQ(standUps, 0);
    b.Run(2.0f);
    // The counter was subscribed before the early SetRagdolled(false), so a total of one also
    // shows that ending nothing does not count as a stand-up.
    EXPECT_EQ(standUps, 1);
    EXPECT_FALSE(b.ragdoll->Ragdolled());
    EXPECT_FALSE(b.ragdoll->StandingUp());
    // A dot product above 0.99 allows a tilt of about 8 degrees.
    EXPECT_GT(glm::dot(b.Root().Up(), Engine::Math::Up), 0.99f);
}

struct LyingCase {
    const char* name;
    float pitch;  // the hips' pitch while lying: -90 puts their forward axis up (the back on the ground)
    bool fromBack;
};

class LyingPose : public testing::TestWithParam<LyingCase> {};

TEST_P(LyingPose, TheHipsChooseTheStandUpAndTheFacing) {
    const LyingCase& c = GetParam();
    Body b;
    b.interactor->standUpBlocked = true;
    b.Run(0.3f);
    b.ragdoll->SetRagdolled(true);
    b.Run(0.5f);
    // Lay the hips (and with them the whole body) along the z axis, head towards -z on the back, +z on the belly.
    b.ragdoll->pelvis->SetRotation(Engine::Math::Euler(c.pitch, 0.0f, 0.0f));
    b.ragdoll->SetRagdolled(false);
    // The animation is picked inside SetRagdolled from the hips' pose at that moment, so it can be
    // checked before the next frame. Exactly one of the two states may run.
    EXPECT_EQ(b.handler->StandUpFromBackState().Running(), c.fromBack);
    EXPECT_EQ(b.handler->StandUpFromBellyState().Running(), !c.fromBack);
    b.Run(Frame);
    // Off the back the character ends up facing its feet; off the belly, where its head was. Both are +z here.
    EXPECT_GT(glm::dot(b.Root().Forward(), Vec3(0, 0, 1)), 0.95f) << c.name;
    EXPECT_NEAR(b.Root().Up().y, 1.0f, 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(, LyingPose,
                         testing::Values(LyingCase{"onTheBack", -90.0f, true}, LyingCase{"onTheBelly", 90.0f, false}),
                         [](const auto& info) { return std::string(info.param.name); });

struct HeightCase {
    const char* name;
    bool ground;
    float top;  // ground top, or the start height without ground
};

class StandUpHeight : public testing::TestWithParam<HeightCase> {};

TEST_P(StandUpHeight, TheRootStandsOnWhatIsUnderTheBody) {
    const HeightCase& c = GetParam();
    // The overNothing case passes its start height as the ground top: with 5 the player starts at
    // 5.05 over empty space.
    Body b(c.top, c.ground);
    b.interactor->standUpBlocked = true;
    if (c.ground) {
        b.Run(0.3f);
        b.ragdoll->SetRagdolled(true);
        b.Run(1.5f);
    } else {
        // With nothing to land on, waiting longer would only let the body drop. Two frames in all
        // keep the fall tiny, so a root above 4 shows that the height was kept.
        b.Run(Frame);
        b.ragdoll->SetRagdolled(true);
    }
    b.ragdoll->SetRagdolled(false);
    b.Run(Frame);
    // Below zero and with nothing underneath alike, the body is not sent to height 0.
    if (c.ground) EXPECT_NEAR(b.Root().Position().y, c.top, 0.06f);
    else EXPECT_GT(b.Root().Position().y, c.top - 1.0f);
}

INSTANTIATE_TEST_SUITE_P(, StandUpHeight,
                         testing::Values(HeightCase{"onARoof", true, 6.0f}, HeightCase{"belowZero", true, -2.5f},
                                         HeightCase{"overNothing", false, 5.0f}),
                         [](const auto& info) { return std::string(info.param.name); });

// The bones to remove, then the bone on each side whose midpoint should become the feet point.
struct MissingBonesCase {
    const char* name;
    std::vector<const char*> removed;
    const char* left;
    const char* right;
};

class MissingBones : public testing::TestWithParam<MissingBonesCase> {};

TEST_P(MissingBones, TheFeetFallBackToTheNearestBoneTheRigHas) {
    const MissingBonesCase& c = GetParam();
    Body b;
    b.Run(0.3f);
    // Removal is immediate and a frame follows, so the helper has to cope with bones that vanish
    // after it has already been running.
    for (const char* name : c.removed) b.world->DestroyImmediate(&b.Bone(name).GetGameObject());
    b.Run(Frame);
    // Each side falls back on its own, from toes to foot to lower leg. In noLeftFoot the left side
    // ends at LeftLowerLeg while the right keeps RightToes, and the point lies halfway between
    // them.
    const Vec3 expected = (b.Bone(c.left).Position() + b.Bone(c.right).Position()) * 0.5f;
    EXPECT_LT(glm::length(b.ragdoll->FeetPoint() - expected), 1e-4f);
    // A whole fall and stand-up works without them.
    b.ragdoll->SetRagdolled(true);
    b.Run(1.0f);
    b.ragdoll->SetRagdolled(false);
    // The stored feet position is taken when the stand-up starts. No frame lies between, so it
    // must equal the feet point computed now.
    EXPECT_LT(glm::length(b.ragdoll->ragdolledFeetPosition - b.ragdoll->FeetPoint()), 1e-4f);
    b.Run(3.0f);
    EXPECT_FALSE(b.ragdoll->Ragdolled());
}

INSTANTIATE_TEST_SUITE_P(, MissingBones,
                         testing::Values(MissingBonesCase{"noToes", {"LeftToes", "RightToes"}, "LeftFoot", "RightFoot"},
                                         MissingBonesCase{"noLeftFoot", {"LeftFoot"}, "LeftLowerLeg", "RightToes"}),
                         [](const auto& info) { return std::string(info.param.name); });

struct HitCase {
    const char* name;
    const char* tag;
    float kmh;
    float damage;  // 0: nothing happens
};

class VehicleHit : public testing::TestWithParam<HitCase> {};

TEST_P(VehicleHit, OnlyAFastVehicleKnocksTheHumanoidDown) {
    const HitCase& c = GetParam();
    // The vehicle starts 5 units behind the player and drives along +z without gravity. Speeds are
    // turned into metres per second: 18 km/h is 5. The box is 4 long, so its front starts at z =
    // -3 and reaches the origin after about 0.6 s, well within the one second run; the slow car
    // does arrive and still does no harm.
    const std::string vehicle = std::string(R"({"name": "Vehicle", "tag": ")") + c.tag +
                                R"(", "position": [0, 1.1, -5], "components": [
        {"type": "BoxCollider", "size": [1.8, 1.6, 4]},
        {"type": "Rigidbody", "mass": 1500, "useGravity": false, "constraints": 112,
         "velocity": [0, 0, )" + std::to_string(c.kmh / 3.6f) + "]}]},";
    Body b(0.0f, true, vehicle);
    float damage = 0.0f;
    int type = -1;
    Engine::GameObject* agressor = nullptr;
    // Each event overwrites the last, so the values checked below belong to the latest hit.
    b.health->OnDamage.Subscribe([&](float d, int t, Engine::GameObject* a) {
        damage = d;
        type = t;
        agressor = a;
    });
    b.Run(1.0f);
    // A harmless vehicle raises no damage and causes no fall, which leaves type and agressor at
    // their starting values with nothing to check.
    if (c.damage == 0.0f) {
        EXPECT_EQ(damage, 0.0f);
        EXPECT_FALSE(b.ragdoll->Ragdolled());
        return;
    }
    EXPECT_FLOAT_EQ(damage, c.damage);
    EXPECT_EQ(type, App::DamageTypes::HitByVehicle);
    EXPECT_EQ(agressor, b.world->Find("Vehicle"));
    EXPECT_TRUE(b.ragdoll->Ragdolled());
}

// Both tag and speed count: a car does 40 at 30 km/h, 60 at 50 and 100 at 80, a bicycle at 25 only
// 15, and an untagged box does nothing even at 60.
INSTANTIATE_TEST_SUITE_P(, VehicleHit,
                         testing::Values(HitCase{"slowCar", "Vehicle", 18, 0}, HitCase{"car50", "Vehicle", 50, 60},
                                         HitCase{"car30", "Vehicle", 30, 40}, HitCase{"car80", "Vehicle", 80, 100},
                                         HitCase{"bicycle25", "Bicycle", 25, 15},
                                         HitCase{"fastUntaggedBox", "Untagged", 60, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(RagdollInteractor, ALivingBodyGetsUpTwoSecondsAfterFallingUnlessArrested) {
    for (bool blocked : {false, true}) {
        SCOPED_TRACE(blocked);
        Body b;
        b.Run(0.3f);
        b.interactor->standUpBlocked = blocked;
        // A negative time means that the event has not happened. The blocked round relies on
        // getUpAt keeping it.
        float fellAt = -1.0f, getUpAt = -1.0f, doneAt = -1.0f;
        b.ragdoll->OnRaggdolled.Subscribe([&](bool v) {
            const float now = b.world->GetTime().Now();
            // Only the first fall and the first stand-up are kept, so a later event cannot shift
            // the measured delay.
            if (v && fellAt < 0.0f) fellAt = now;
            if (!v && getUpAt < 0.0f) getUpAt = now;
        });
        b.ragdoll->OnStandUpDone.Subscribe([&] { doneAt = b.world->GetTime().Now(); });
        b.ragdoll->SetRagdolled(true);
        b.Run(7.0f);
        if (blocked) {
            EXPECT_LT(getUpAt, 0.0f);
            EXPECT_EQ(b.ragdoll->state, RagdollState::ragdolled);
            continue;
        }
        ASSERT_GE(getUpAt, 0.0f);
        EXPECT_GE(getUpAt - fellAt, RagdollInteractor::StandUpDelay - 1e-3f);
        // The stand-up may come late but not early: with a delay of 2 s the accepted window runs
        // from 2 s to 4.1 s, less a millisecond for rounding at the lower end.
        EXPECT_LT(getUpAt - fellAt, 2.0f * RagdollInteractor::StandUpDelay + 0.1f);
        ASSERT_GE(doneAt, 0.0f);
        EXPECT_GT(doneAt - getUpAt, 1.5f);  // the stand-up animation plays out
        EXPECT_FALSE(b.ragdoll->Ragdolled());
    }
}

TEST(RagdollHelper, ADeadBodyIsPushedByEveryShotAndAPushBeforeDeathWaits) {
    Body b;
    b.Run(0.3f);
    b.ragdoll->AddForceBody(10.0f);  // alive: kept for later
    // On a living body the push only lands in dmg and waits there until the body goes down.
    EXPECT_FLOAT_EQ(b.ragdoll->dmg, 10.0f);
    b.health->Kill(App::DamageTypes::Shot);
    b.Run(Frame);  // the interactor lays the dead body down, which spends the waiting push
    EXPECT_EQ(b.ragdoll->state, RagdollState::ragdolled);
    EXPECT_FLOAT_EQ(b.ragdoll->dmg, 0.0f);
    b.Run(2.0f);
    auto* hips = b.ragdoll->pelvis->GetGameObject().GetComponent<Engine::Rigidbody>();
    for (int shot = 0; shot < 3; ++shot) {
        // The velocity is read on both sides of the call with no frame between, so gravity and
        // contacts cannot account for the change.
        const Vec3 before = hips->Velocity();
        b.ragdoll->AddForceBody(2.0f);
        EXPECT_GT(glm::length(hips->Velocity() - before), 1.0f) << shot;
        EXPECT_FLOAT_EQ(hips->Mass(), RagdollHelper::PushedPelvisMass);
        // Half a second passes before the next shot, so each push has to work on a body that has
        // already been pushed.
        b.Run(0.5f);
    }
    EXPECT_EQ(b.ragdoll->state, RagdollState::ragdolled);  // dead bodies stay down
}

}  // namespace

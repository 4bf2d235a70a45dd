// Bodies through the real frame loop: resting, force modes, explosions, freezes, teleports, kinematic pushes.
#include <gtest/gtest.h>

#include <cmath>

#include "PhysicsTestSupport.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "support/TestWorld.h"

using namespace Engine;
using PhysicsTest::StepHook;

namespace {

// One unit thick and centred at y = -0.5, so its top is at y = 0 and a unit box rests with its
// centre at 0.5.
constexpr const char* Ground = R"({"name": "Ground", "position": [0, -0.5, 0],
    "components": [{"type": "BoxCollider", "size": [40, 1, 40]}]})";

std::unique_ptr<World> MakeWorld() {
    // Registered before any scene is built, because the scenes name test components such as
    // StepHook in their JSON.
    PhysicsTest::RegisterTestTypes();
    auto w = TestSupport::MakeWorld();
    w->MakeCurrent();
    return w;
}

// Null for a missing object as well as for one without a Rigidbody.
Rigidbody* Body(World& w, const std::string& name) {
    GameObject* go = w.Find(name);
    return go ? go->GetComponent<Rigidbody>() : nullptr;
}

}  // namespace

// The box falls 2.5 m before its underside meets the ground, which takes about 0.71 s. The first
// second therefore covers the fall, and the next five give it time to settle and go to sleep. It
// must land flat and keep its 30° heading.
TEST(PhysicsBodies, BoxComesToRestOnTheGroundAndSleeps) {
    auto w = MakeWorld();
    TestSupport::BuildScene(*w, std::string(R"({"objects": [)") + Ground + R"(,
        {"name": "Box", "position": [0, 3, 0], "rotation": [0, 30, 0],
         "components": [{"type": "Rigidbody", "mass": 5}, {"type": "BoxCollider", "size": [1, 1, 1]}]}]})");
    Rigidbody* box = Body(*w, "Box");
    ASSERT_NE(box, nullptr);
    w->RunFrames(50, 0.02f);
    EXPECT_LT(box->Position().y, 2.0f);  // it falls
    w->RunFrames(250, 0.02f);
    EXPECT_NEAR(box->Position().y, 0.5f, 0.03f);
    EXPECT_NEAR(box->Position().x, 0.0f, 0.01f);
    EXPECT_LT(glm::length(box->Velocity()), 0.05f);
    EXPECT_NEAR(box->GetTransform().EulerAngles().y, 30.0f, 0.5f);
    EXPECT_TRUE(box->IsSleeping());
}

// Applies the same push of 10 in each mode and compares the velocity after a single step. Force
// and Acceleration are multiplied by the step time, Impulse and VelocityChange are not; Force and
// Impulse are divided by the mass, the other two are not.
TEST(PhysicsBodies, ForceModesChangeVelocityAsDocumented) {
    struct Case {
        ForceMode mode;
        bool relative;
        float expectedX;  // velocity after one step of dt = 0.02, mass 2, push 10
    };
    // In numbers: 0.1, 0.2, 5, 10 and, for the relative push, 5 m/s.
    const Case cases[] = {
        {ForceMode::Force, false, 10.0f / 2.0f * 0.02f},
        {ForceMode::Acceleration, false, 10.0f * 0.02f},
        {ForceMode::Impulse, false, 10.0f / 2.0f},
        {ForceMode::VelocityChange, false, 10.0f},
        {ForceMode::Impulse, true, 10.0f / 2.0f},  // local +z of a body turned 90° = world +x
    };
    for (const Case& c : cases) {
        // A new world for each case, so that every body starts from rest and no push adds to an
        // earlier one.
        auto w = MakeWorld();
        TestSupport::BuildScene(*w, R"({"objects": [{"name": "B", "rotation": [0, 90, 0], "components": [
            {"type": "Rigidbody", "mass": 2, "useGravity": false, "angularDrag": 0},
            {"type": "SphereCollider", "radius": 0.5}, {"type": "StepHook"}]}]})");
        Rigidbody* b = Body(*w, "B");
        auto* hook = w->Find("B")->GetComponent<StepHook>();
        // The push is made from inside the first step, so that same step integrates it. Later
        // steps return early, which keeps a Force from being applied twice.
        hook->step = [&](StepHook& h) {
            if (h.steps != 1) return;
            if (c.relative) b->AddRelativeForce(Vec3(0, 0, 10), c.mode);
            else b->AddForce(Vec3(10, 0, 0), c.mode);
        };
        w->RunFrames(1, 0.02f);
        EXPECT_NEAR(b->Velocity().x, c.expectedX, 1e-4f) << "mode " << static_cast<int>(c.mode);
        EXPECT_NEAR(b->Velocity().z, 0.0f, 1e-4f);
        // The pose follows: one step of the new velocity (semi-implicit integration).
        EXPECT_NEAR(b->Position().x, c.expectedX * 0.02f, 1e-4f);
    }
}

// The mass of 3 appears in no expected value: both torque modes used here set the spin without
// regard to the body's inertia. The second step adds 1 * 0.02 to the 2 rad/s of the first.
TEST(PhysicsBodies, TorqueModesAndAngularVelocity) {
    auto w = MakeWorld();
    TestSupport::BuildScene(*w, R"({"objects": [{"name": "B", "components": [
        {"type": "Rigidbody", "mass": 3, "useGravity": false, "angularDrag": 0},
        {"type": "SphereCollider", "radius": 0.5}, {"type": "StepHook"}]}]})");
    Rigidbody* b = Body(*w, "B");
    auto* hook = w->Find("B")->GetComponent<StepHook>();
    hook->step = [&](StepHook& h) {
        if (h.steps == 1) b->AddTorque(Vec3(0, 2, 0), ForceMode::VelocityChange);
        if (h.steps == 2) b->AddTorque(Vec3(0, 1, 0), ForceMode::Acceleration);
    };
    w->RunFrames(1, 0.02f);
    EXPECT_NEAR(b->AngularVelocity().y, 2.0f, 1e-4f);
    w->RunFrames(1, 0.02f);
    EXPECT_NEAR(b->AngularVelocity().y, 2.02f, 1e-4f);
    // 2 rad/s for a step, then 2.02: the turn is the sum of both steps.
    EXPECT_NEAR(Math::Angle(Math::Identity, b->Rotation()), (0.04f + 0.0404f) * Math::Rad2Deg, 0.05f);
}

// The push is 100 * (1 - distance / 10) on bodies of mass 1, so an impulse equals the speed
// gained. At 5 m that is 100 * 0.5 = 50; the body at 12 m lies outside the radius and must stay at
// rest.
TEST(PhysicsBodies, ExplosionFallsOffLinearlyAndIsLoweredByTheModifier) {
    auto w = MakeWorld();
    std::string objects;
    const float xs[] = {2.5f, 5.0f, 7.5f, 12.0f};
    for (int i = 0; i < 4; ++i) {
        if (i) objects += ",";
        objects += R"({"name": "S)" + std::to_string(i) + R"(", "position": [)" + std::to_string(xs[i]) +
                   R"(, 0, 0], "components": [{"type": "Rigidbody", "useGravity": false},
                   {"type": "SphereCollider", "radius": 0.2}]})";
    }
    TestSupport::BuildScene(*w, "{\"objects\": [" + objects + "]}");
    // No frame runs between the explosion and the reading: an impulse shows in the velocity at
    // once, and neither gravity nor a contact can blur the figures.
    for (int i = 0; i < 4; ++i) Body(*w, "S" + std::to_string(i))->AddExplosionForce(100, Vec3(0), 10, 0, ForceMode::Impulse);
    const float expected[] = {75, 50, 25, 0};
    for (int i = 0; i < 4; ++i) {
        Vec3 v = Body(*w, "S" + std::to_string(i))->Velocity();
        EXPECT_NEAR(glm::length(v), expected[i], 1e-3f) << "body " << i;
        if (expected[i] > 0) {
            EXPECT_NEAR(v.y, 0.0f, 1e-4f);
        }
    }
    // With an upward modifier the push comes from below the centre, so it lifts.
    Rigidbody* b = Body(*w, "S1");
    // Clears the 50 m/s left by the first explosion, so the next reading holds the second push
    // alone.
    b->SetVelocity(Vec3(0));
    b->AddExplosionForce(100, Vec3(0), 10, 5, ForceMode::Impulse);
    Vec3 v = b->Velocity();
    // Still 50: the modifier changes the direction only. Measured from the lowered point the
    // distance would be 7.07 m and the push about 29, so the falloff has to use the original
    // centre.
    EXPECT_NEAR(glm::length(v), 50.0f, 1e-3f);
    EXPECT_NEAR(v.y / v.x, 1.0f, 1e-4f);  // from (0, -5, 0) towards (5, 0, 0)
}

// The scene freezes one axis, then the test lifts the freeze on the live body and moves its
// transform in mid-fall. Each stage starts from the state the one before it left.
TEST(PhysicsBodies, FrozenAxesHoldAndReleaseAndTeleportsKeepVelocity) {
    auto w = MakeWorld();
    TestSupport::BuildScene(*w, R"({"objects": [{"name": "B", "position": [0, 10, 0], "components": [
        {"type": "Rigidbody", "constraints": 4}, {"type": "SphereCollider", "radius": 0.5}]}]})");
    Rigidbody* b = Body(*w, "B");
    w->RunFrames(20, 0.02f);
    EXPECT_FLOAT_EQ(b->Position().y, 10.0f);  // position Y frozen against gravity
    b->SetConstraints(FreezeNone);
    w->RunFrames(20, 0.02f);
    // 0.4 s of free fall is about 0.8 m, so the body should be near y = 9.2.
    EXPECT_LT(b->Position().y, 9.8f);
    // Read before the teleport, as the baseline for the checks below; about -3.9 m/s by now.
    float vy = b->Velocity().y;
    // Moving the transform teleports the body without losing its fall.
    b->GetTransform().SetPosition(Vec3(3, 50, 0));
    w->RunFrames(1, 0.02f);
    EXPECT_NEAR(b->Position().x, 3.0f, 1e-4f);
    // The single step after the teleport first adds gravity to the velocity, then moves by the new
    // velocity: from -3.92 to about -4.12 m/s, which takes y from 50 to about 49.92.
    EXPECT_NEAR(b->Position().y, 50.0f + (vy - 9.81f * 0.02f) * 0.02f, 1e-3f);
    EXPECT_NEAR(b->Velocity().y, vy - 9.81f * 0.02f, 1e-3f);
}

// The pusher advances 0.04 m a step, or 2 m/s, and runs into a crate standing in its way. Its own
// path has to come out exact, whatever the crate's resistance.
TEST(PhysicsBodies, KinematicBodyFollowsMovePositionAndPushesDynamicOnes) {
    auto w = MakeWorld();
    TestSupport::BuildScene(*w, std::string(R"({"objects": [)") + Ground + R"(,
        {"name": "Pusher", "position": [-3, 0.5, 0], "components": [
            {"type": "Rigidbody", "isKinematic": true}, {"type": "BoxCollider"}, {"type": "StepHook"}]},
        {"name": "Crate", "position": [0, 0.5, 0], "components": [
            {"type": "Rigidbody", "mass": 1}, {"type": "BoxCollider"}]}]})");
    Rigidbody* pusher = Body(*w, "Pusher");
    auto* hook = w->Find("Pusher")->GetComponent<StepHook>();
    // The target is worked out from the step count and not from the current position, so no
    // rounding error builds up: step 150 asks for -3 + 6 = 3.
    hook->step = [&](StepHook& h) { pusher->MovePosition(Vec3(-3 + 0.04f * h.steps, 0.5f, 0)); };
    w->RunFrames(150, 0.02f);
    EXPECT_NEAR(pusher->Position().x, -3 + 0.04f * 150, 1e-4f);
    EXPECT_NEAR(pusher->Position().y, 0.5f, 1e-6f);
    // The crate is shoved ahead of the pusher's front face (x = 2.5).
    EXPECT_GT(Body(*w, "Crate")->Position().x, 3.3f);
}

// The parent has a Rigidbody but no collider, the children have colliders but no Rigidbody. Both
// balls must join the parent's body, so that they fall and rest as one rigid piece.
TEST(PhysicsBodies, ChildCollidersFormOneCompoundBody) {
    auto w = MakeWorld();
    TestSupport::BuildScene(*w, std::string(R"({"objects": [)") + Ground + R"(,
        {"name": "Dumbbell", "position": [0, 2, 0], "components": [{"type": "Rigidbody", "mass": 4}],
         "children": [
            {"name": "Left", "position": [-1, 0, 0], "components": [{"type": "SphereCollider", "radius": 0.5}]},
            {"name": "Right", "position": [1, 0, 0], "components": [{"type": "SphereCollider", "radius": 0.5}]}]}]})");
    Rigidbody* b = Body(*w, "Dumbbell");
    // Checked before the first frame: the colliders are attached as soon as the scene is built.
    ASSERT_EQ(b->AttachedColliders().size(), 2u);
    EXPECT_EQ(w->Find("Dumbbell/Left")->GetComponent<Collider>()->AttachedRigidbody(), b);
    w->RunFrames(200, 0.02f);
    // Rests on both balls, level, with the children carried along.
    EXPECT_NEAR(b->Position().y, 0.5f, 0.03f);
    EXPECT_NEAR(w->Find("Dumbbell/Right")->GetTransform().Position().y, 0.5f, 0.03f);
    EXPECT_NEAR(w->Find("Dumbbell/Right")->GetTransform().Position().x, 1.0f, 0.03f);
    // Disabling one ball leaves the other as the body's only part.
    w->Find("Dumbbell/Right")->SetActive(false);
    // No frame runs in between, so the body must drop the collider at the moment its object is
    // deactivated.
    EXPECT_EQ(b->AttachedColliders().size(), 1u);
}

// Only the pair of layers 8 and 9 is switched off. Ghost on layer 8 falls through the ground on
// layer 9, while Solid on layer 0 is the control that still lands on it.
TEST(PhysicsBodies, LayerMatrixLetsBodiesPassThrough) {
    auto w = MakeWorld();
    w->Slot<ProjectSettings>().SetLayersCollide(8, 9, false);
    TestSupport::BuildScene(*w, R"({"objects": [
        {"name": "Ground", "layer": 9, "position": [0, -0.5, 0], "components": [{"type": "BoxCollider", "size": [40, 1, 40]}]},
        {"name": "Ghost", "layer": 8, "position": [-2, 2, 0], "components": [{"type": "Rigidbody"}, {"type": "BoxCollider"}]},
        {"name": "Solid", "layer": 0, "position": [2, 2, 0], "components": [{"type": "Rigidbody"}, {"type": "BoxCollider"}]}]})");
    w->RunFrames(100, 0.02f);
    // Two seconds of unhindered fall from y = 2 end near y = -18, far below the limit.
    EXPECT_LT(Body(*w, "Ghost")->Position().y, -5.0f);
    EXPECT_NEAR(Body(*w, "Solid")->Position().y, 0.5f, 0.03f);
    // Changing the layer at run time takes effect at the next step.
    w->Find("Solid")->SetLayer(8);
    // Solid was at rest on the ground, so this also shows that a resting body starts to fall. One
    // second takes it from 0.5 to about -4.4.
    w->RunFrames(50, 0.02f);
    EXPECT_LT(Body(*w, "Solid")->Position().y, -1.0f);
}

// Here both objects stay on their default layer and the exemption is made for two colliders. It
// therefore works for the ground too, which has no Rigidbody.
TEST(PhysicsBodies, IgnoredPairPassesThroughEachOther) {
    auto w = MakeWorld();
    TestSupport::BuildScene(*w, std::string(R"({"objects": [)") + Ground + R"(,
        {"name": "A", "position": [0, 3, 0], "components": [{"type": "Rigidbody"}, {"type": "BoxCollider"}]}]})");
    Collider* a = w->Find("A")->GetComponent<Collider>();
    Collider* ground = w->Find("Ground")->GetComponent<Collider>();
    w->GetSystem<PhysicsWorld>()->IgnoreCollision(*a, *ground);
    w->RunFrames(100, 0.02f);
    EXPECT_LT(Body(*w, "A")->Position().y, -5.0f);
}

// The triangle list has two separate errors: four indices do not make whole triangles, and index 7
// points past the three vertices. Each must be reported once.
TEST(PhysicsBodies, BadDataIsLoggedAndIgnored) {
    auto w = MakeWorld();
    // Has to exist before the scene is built, because the mesh messages are logged while it loads.
    LogCapture log;
    TestSupport::BuildScene(*w, R"({"objects": [{"name": "B", "components": [{"type": "Rigidbody"},
        {"type": "MeshCollider", "vertices": [[0,0,0],[1,0,0],[0,0,1]], "triangles": [0, 1, 7, 0]}]}]})");
    EXPECT_EQ(log.CountContaining("not a multiple of 3"), 1);
    EXPECT_EQ(log.CountContaining("refer to missing vertices"), 1);
    Body(*w, "B")->SetMass(-1);
    // The refused value leaves the previous mass of 1 in place.
    EXPECT_EQ(Body(*w, "B")->Mass(), 1.0f);
    EXPECT_EQ(log.CountContaining("mass must be above 0"), 1);
    // No check follows: it is enough that the world can still step with the bad mesh in the scene.
    w->RunFrames(3, 0.02f);
}

// Takes one body from kinematic to dynamic and back. While kinematic it must not move by itself;
// while dynamic it must answer to both gravity and a push.
TEST(PhysicsBodies, SwitchingKinematicHoldsAndReleasesTheBody) {
    auto w = MakeWorld();
    TestSupport::BuildScene(*w, std::string(R"({"objects": [)") + Ground + R"(,
        {"name": "Limb", "position": [0, 5, 0], "components": [
            {"type": "Rigidbody", "isKinematic": true}, {"type": "CapsuleCollider", "radius": 0.2, "height": 1}]}]})");
    Rigidbody* limb = Body(*w, "Limb");
    w->RunFrames(20, 0.02f);
    EXPECT_FLOAT_EQ(limb->Position().y, 5.0f);  // kinematic: gravity does nothing
    limb->SetKinematic(false);
    // Given after the switch to dynamic. At 2 m/s for 0.4 s the body travels about 0.8 m along z,
    // clear of the 0.5 checked below.
    limb->AddForce(Vec3(0, 0, 2), ForceMode::VelocityChange);
    w->RunFrames(20, 0.02f);
    EXPECT_LT(limb->Position().y, 4.4f);  // 0.4 s of free fall: 0.78 m
    EXPECT_GT(limb->Position().z, 0.5f);
    limb->SetKinematic(true);
    Vec3 held = limb->Position();
    w->RunFrames(20, 0.02f);
    // Compared exactly, since a held body may not drift at all. The velocity must be zero as well,
    // although the body was falling at nearly 4 m/s when it was switched.
    EXPECT_EQ(limb->Position(), held);
    EXPECT_EQ(limb->Velocity(), Vec3(0.0f));
    ASSERT_NE(limb->BulletBody(), nullptr);
}

// Each shape falls twice, with and without continuous collision. The discrete run is the control:
// if the slab stopped that one too, the continuous run would prove nothing.
TEST(PhysicsBodies, AFastBodyStopsOnAThinSlabOnlyWithContinuousCollision) {
    // 200 m/s is 4 m a step: four times the slab's thickness. Shapes of a character, a crate and a ball.
    struct Case {
        const char* shape;
        float halfHeight;  // from the object's origin to the bottom of the shape
    };
    // The capsule's centre is raised by half its height, so its bottom lies at the object's origin
    // and it rests at y = 0. The other two are centred on the origin and rest half their height
    // above the slab.
    const Case shapes[] = {
        {R"({"type": "CapsuleCollider", "center": [0, 0.9, 0], "radius": 0.3, "height": 1.8})", 0.0f},
        {R"({"type": "BoxCollider", "size": [0.8, 0.8, 0.8]})", 0.4f},
        {R"({"type": "SphereCollider", "radius": 0.25})", 0.25f},
    };
    for (const Case& c : shapes) {
        for (bool continuous : {false, true}) {
            // The same checks run six times, so a failure has to name the shape and the mode it
            // came from.
            SCOPED_TRACE(std::string(c.shape) + (continuous ? " continuous" : " discrete"));
            auto w = MakeWorld();
            // The start height matters for the discrete runs. The ball's centre goes from about y
            // = 2.6 to -1.4 within one step, so it is wholly above the slab at one step and wholly
            // below it at the next.
            TestSupport::BuildScene(*w, std::string(R"({"objects": [
                {"name": "Slab", "position": [0, -0.5, 0], "components": [{"type": "BoxCollider", "size": [20, 1, 20]}]},
                {"name": "Faller", "position": [0.3, 30.7, -0.2], "components": [
                    {"type": "Rigidbody", "mass": 70, "continuousCollision": )") +
                                            (continuous ? "true" : "false") + R"(, "velocity": [0, -200, 0]}, )" +
                                            c.shape + "]}]}");
            Rigidbody* body = Body(*w, "Faller");
            ASSERT_NE(body, nullptr);
            EXPECT_EQ(body->ContinuousCollision(), continuous);
            w->RunFrames(100, 0.02f);
            if (continuous) {
                EXPECT_NEAR(body->Position().y, c.halfHeight, 0.05f);
                EXPECT_LT(glm::length(body->Velocity()), 0.5f);
            } else {
                EXPECT_LT(body->Position().y, -10.0f);  // straight through
            }
        }
    }
}

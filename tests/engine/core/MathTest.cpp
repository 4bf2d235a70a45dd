/*
 * Pins down the conventions the engine's math follows, such as the sign of angles, and how
 * transforms and the random generator behave. Vectors are compared component by component within a
 * tolerance, rotations by the angle between them, and exact equality is kept for results that must
 * match to the bit.
 */
#include <gtest/gtest.h>

#include "engine/core/Math.h"
#include "support/TestWorld.h"

using namespace Engine;

namespace {

void ExpectVec(const Vec3& a, const Vec3& b, float eps = 1e-4f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}

TEST(Math, ConventionsAndAngles) {
    ExpectVec(Math::Euler(0, 90, 0) * Math::Forward, Math::Right);  // positive yaw turns right
    ExpectVec(Math::Euler(90, 0, 0) * Math::Forward, -Math::Up);    // positive pitch looks down
    EXPECT_NEAR(Math::SignedAngle(Math::Forward, Math::Right, Math::Up), 90.0f, 1e-4);
    EXPECT_NEAR(Math::SignedAngle(Math::Forward, -Math::Right, Math::Up), -90.0f, 1e-4);
    // The shorter way round, with its sign: 350 to 10 is +20 across zero, not -340.
    EXPECT_NEAR(Math::DeltaAngle(350.0f, 10.0f), 20.0f, 1e-4);
    EXPECT_NEAR(Math::DeltaAngle(10.0f, 350.0f), -20.0f, 1e-4);
    EXPECT_NEAR(Math::Angle(Math::Forward, Math::Up), 90.0f, 1e-4);
    EXPECT_NEAR(Math::MoveTowards(0.0f, 10.0f, 3.0f), 3.0f, 1e-6);
    // A full step of 3 would reach 12, so the move stops at the target.
    EXPECT_NEAR(Math::MoveTowards(9.0f, 10.0f, 3.0f), 10.0f, 1e-6);
}

TEST(Math, EulerRoundTripsInZeroTo360) {
    const Vec3 cases[] = {{10, 20, 30}, {350, 5, 0}, {0, 270, 45}, {80, 180, 359}, {-30, -45, -60}};
    for (const Vec3& c : cases) {
        Vec3 e = Math::EulerAngles(Math::Euler(c));
        for (int i = 0; i < 3; ++i) {
            EXPECT_GE(e[i], 0.0f);
            EXPECT_LT(e[i], 360.0f);
        }
        // Compares rotations, not angle triples, as different triples can describe the same
        // rotation; -30, for one, must come back inside 0 to 360.
        EXPECT_LT(Math::Angle(Math::Euler(e), Math::Euler(c)), 0.01f);
    }
}

// The cheap yaw is the Euler yaw to the last bit, gimbal lock (pitched straight up or down) included.
TEST(Math, YawIsTheEulerYawExactly) {
    const Vec3 cases[] = {{10, 20, 30}, {350, 5, 0}, {0, 270, 45}, {80, 180, 359}, {-30, -45, -60},
                          {90, 30, 10}, {-90, 200, 0}, {0, 0, 0}, {0, 359.999f, 0}, {45, 135, 180}};
    for (const Vec3& c : cases) {
        const Quat q = Math::Euler(c) * 1.0001f;  // not quite unit, as stored poses drift
        EXPECT_EQ(Math::Yaw(q), Math::EulerAngles(q).y) << c.x << " " << c.y << " " << c.z;
    }
}

TEST(Math, LookRotationRotateTowardsAndSmoothDamp) {
    Quat q = Math::LookRotation(Vec3(1, 0, 1));
    ExpectVec(q * Math::Forward, glm::normalize(Vec3(1, 0, 1)));
    EXPECT_EQ(Math::LookRotation(Vec3(0.0f)), Math::Identity);  // a zero direction never turns
    Quat r = Math::RotateTowards(Math::Identity, Math::Euler(0, 90, 0), 30.0f);
    EXPECT_NEAR(Math::Angle(Math::Identity, r), 30.0f, 1e-3);
    float v = 0.0f, x = 0.0f;
    // v carries the speed from one call to the next, so it has to live outside the loop; 200 steps
    // of 0.02 s give 4 s to settle.
    for (int i = 0; i < 200; ++i) x = Math::SmoothDamp(x, 10.0f, v, 0.3f, 0.02f);
    EXPECT_NEAR(x, 10.0f, 1e-3);
    float vv = 0.0f, y = 0.0f, maxY = 0.0f;
    // The inner assignment moves y on while the outer one keeps the highest value seen.
    for (int i = 0; i < 200; ++i) maxY = std::max(maxY, y = Math::SmoothDamp(y, 1.0f, vv, 0.1f, 0.02f));
    EXPECT_LE(maxY, 1.0f);  // critically damped: no overshoot
}

TEST(Transform, HierarchyPosesAndReparenting) {
    auto world = TestSupport::MakeWorld(false);
    GameObject* a = world->CreateObject("A");
    GameObject* b = world->CreateObject("B", &a->GetTransform());
    GameObject* c = world->CreateObject("C", &b->GetTransform());
    a->GetTransform().SetPosition(Vec3(10, 0, 0));
    a->GetTransform().SetRotation(Math::Euler(0, 90, 0));
    b->GetTransform().SetLocalPosition(Vec3(0, 0, 2));  // 2 m ahead of A = +x in the world
    ExpectVec(b->GetTransform().Position(), Vec3(12, 0, 0));
    ExpectVec(b->GetTransform().Forward(), Math::Right);
    EXPECT_EQ(c->FullPath(), "A/B/C");
    EXPECT_EQ(a->FullPath(), "A");
    // Less A's origin the point is (2, 0, 0), and undoing the 90° yaw turns that into (0, 0, 2).
    ExpectVec(a->GetTransform().InverseTransformPoint(Vec3(12, 0, 0)), Vec3(0, 0, 2));
    ExpectVec(a->GetTransform().TransformDirection(Math::Forward), Math::Right);
    EXPECT_EQ(a->GetTransform().FindDeep("C"), &c->GetTransform());

    // Re-parenting keeps the world pose unless told otherwise.
    Vec3 before = c->GetTransform().Position();
    c->GetTransform().SetParent(nullptr);
    ExpectVec(c->GetTransform().Position(), before);
    // With false the local numbers stay: (12, 0, 0) under A, yawed 90° at (10, 0, 0), lands at
    // (10, 0, -12) in the world.
    c->GetTransform().SetParent(&a->GetTransform(), false);
    ExpectVec(c->GetTransform().LocalPosition(), before);
    EXPECT_NE(c->GetTransform().Position(), before);
}

TEST(Random, SeededAndInRange) {
    Random a(7), b(7);
    for (int i = 0; i < 1000; ++i) {
        int n = a.Range(0, 3);
        EXPECT_EQ(n, b.Range(0, 3));
        EXPECT_GE(n, 0);
        EXPECT_LT(n, 3);
        float f = a.Range(-2.0f, 2.0f);
        EXPECT_EQ(f, b.Range(-2.0f, 2.0f));
        EXPECT_GE(f, -2.0f);
        EXPECT_LE(f, 2.0f);
        EXPECT_LE(glm::length(a.InsideUnitSphere()), 1.0f);
        // b must make every draw that a makes, or the two sequences drift apart and the equality
        // checks fail.
        b.InsideUnitSphere();
    }
    // An integer range leaves out its upper end, so this one is empty and gives the lower bound.
    EXPECT_EQ(a.Range(5, 5), 5);
}

}  // namespace

// The humanoid rig under the animator: bones as child objects, poses that visibly move them, and the IK pass
// pulling hands and feet to their goals.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "AnimProbes.h"
#include "engine/anim/Animator.h"
#include "engine/anim/HumanoidRig.h"
#include "engine/core/Transform.h"
#include "support/TestWorld.h"

using namespace Engine;
using B = HumanBodyBones;

namespace {

constexpr float Dt = 1.0f / 64.0f;

class HumanoidRigLoop : public ::testing::Test {
public:
    Vec3 Local(B bone) { return hero->GetTransform().InverseTransformPoint(anim->GetBoneTransform(bone)->Position()); }

protected:
    void SetUp() override {
        AnimTest::RegisterProbes();
        world = TestSupport::MakeWorld();
        TestSupport::BuildScene(*world, R"({"objects": [{"name": "Hero", "position": [3, 0, -2], "components": [
            {"type": "Animator", "controller": "humanoid", "applyRootMotion": false}, {"type": "HumanoidRig"},
            {"type": "IKDriver"}]}]})");
        hero = world->Find("Hero");
        anim = hero->GetComponent<Animator>();
        ik = hero->GetComponent<AnimTest::IKDriver>();
    }
    std::unique_ptr<World> world;
    GameObject* hero = nullptr;
    Animator* anim = nullptr;
    AnimTest::IKDriver* ik = nullptr;
};

TEST_F(HumanoidRigLoop, BonesAreChildObjectsFoundByTheBoneEnumeration) {
    for (int i = 0; i < HumanBoneCount; ++i) {
        Transform* t = anim->GetBoneTransform(static_cast<B>(i));
        ASSERT_NE(t, nullptr) << i;
        EXPECT_EQ(t->Name(), HumanBones::Name(static_cast<B>(i)));
        EXPECT_TRUE(t->IsChildOf(hero->GetTransform()));
    }
    EXPECT_EQ(anim->GetBoneTransform(B::LeftHand)->Parent(), anim->GetBoneTransform(B::LeftLowerArm));
    EXPECT_EQ(anim->GetBoneTransform(B::Hips)->Parent(), &hero->GetTransform());
    EXPECT_TRUE(anim->IsHuman());
    // Standing: head up high, feet on the ground, hands at the hips.
    world->RunFrames(2, Dt);
    EXPECT_GT(Local(B::Head).y, 1.5f);
    EXPECT_NEAR(Local(B::LeftFoot).y, 0.07f, 0.05f);
    EXPECT_NEAR(Local(B::RightHand).y, 0.85f, 0.15f);
    EXPECT_GT(Local(B::RightHand).x, 0.1f);  // right is +x
}

TEST_F(HumanoidRigLoop, PosesFollowStatesAndParameters) {
    auto footSwing = [&](float forward) {
        anim->SetFloat("Forward", forward);
        world->RunFrames(16, Dt);
        float lo = 1e9f, hi = -1e9f;
        for (int i = 0; i < 64; ++i) {
            world->Frame(Dt);
            float z = Local(B::LeftFoot).z;
            lo = std::min(lo, z);
            hi = std::max(hi, z);
        }
        return hi - lo;
    };
    EXPECT_LT(footSwing(0.0f), 0.05f);  // standing still
    float walk = footSwing(0.5f), run = footSwing(1.0f);
    EXPECT_GT(walk, 0.4f);
    EXPECT_GT(run, walk);

    // Sitting in a car lowers the hips; flying lays the body out forward; lying puts the head on the ground.
    struct Case {
        const char* state;
        std::function<bool(HumanoidRigLoop&)> check;
    };
    const Case cases[] = {
        {"SittingInCar", [](HumanoidRigLoop& t) { return t.Local(B::Hips).y < 0.6f; }},
        {"Fly", [](HumanoidRigLoop& t) { return t.Local(B::Head).z > 0.6f; }},
        {"Lie", [](HumanoidRigLoop& t) { return t.Local(B::Head).y < 0.3f; }},
        {"ClimbIdle", [](HumanoidRigLoop& t) { return t.Local(B::RightHand).y > t.Local(B::Head).y; }},
        {"FightIdle", [](HumanoidRigLoop& t) { return t.Local(B::RightHand).y > 1.2f; }},
    };
    anim->SetFloat("Forward", 0.0f);
    anim->SetFloat("FlyZ", 1.0f);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.state);
        anim->Play(c.state, 0, 0.0f);
        world->Frame(Dt);
        EXPECT_TRUE(c.check(*this));
        anim->Play("NullState", 0, 0.0f);  // nothing drives these states back on their own in this test
    }
}

TEST_F(HumanoidRigLoop, MirrorFlagSwapsTheReachingHand) {
    anim->Play("OpenCarDoor", 0, 0.5f);
    world->Frame(Dt);
    Vec3 right = Local(B::RightHand), left = Local(B::LeftHand);
    EXPECT_GT(right.z, left.z + 0.2f);  // the right hand reaches for the handle
    anim->SetBool("MirrorGetInVehicle", true);
    anim->Play("OpenCarDoor", 0, 0.5f);
    world->Frame(Dt);
    EXPECT_NEAR(Local(B::LeftHand).z, right.z, 0.02f);
    EXPECT_NEAR(Local(B::LeftHand).x, -right.x, 0.02f);
}

TEST_F(HumanoidRigLoop, IKGoalsPullHandsAndFeet) {
    world->Frame(Dt);
    Vec3 animated = anim->GetBoneTransform(B::RightHand)->Position();
    Vec3 goal = hero->GetTransform().TransformPoint(Vec3(0.25f, 1.3f, 0.35f));
    float weight = 1.0f;
    Quat grip = Math::Euler(0, 90, 0);
    ik->onIK = [&](Animator& a, int layer) {
        if (layer != 0) return;
        a.SetIKPosition(AvatarIKGoal::RightHand, goal);
        a.SetIKPositionWeight(AvatarIKGoal::RightHand, weight);
        a.SetIKRotation(AvatarIKGoal::RightHand, grip);
        a.SetIKRotationWeight(AvatarIKGoal::RightHand, 1.0f);
        a.SetIKPosition(AvatarIKGoal::LeftFoot, a.GetTransform().TransformPoint(Vec3(-0.1f, 0.3f, 0.3f)));
        a.SetIKPositionWeight(AvatarIKGoal::LeftFoot, 1.0f);
    };
    ik->layers.clear();
    world->Frame(Dt);
    EXPECT_EQ(ik->layers, (std::vector<int>{0, 1}));  // the layers with an IK pass, each frame
    Transform* hand = anim->GetBoneTransform(B::RightHand);
    EXPECT_LT(Math::Distance(hand->Position(), goal), 0.01f);
    EXPECT_LT(Math::Angle(hand->Rotation(), grip), 0.5f);
    EXPECT_LT(Math::Distance(anim->GetBoneTransform(B::LeftFoot)->Position(),
                             hero->GetTransform().TransformPoint(Vec3(-0.1f, 0.3f, 0.3f))),
              0.01f);
    // The limb keeps its lengths.
    EXPECT_NEAR(Math::Distance(anim->GetBoneTransform(B::RightLowerArm)->Position(), hand->Position()), 0.26f, 1e-3f);

    weight = 0.5f;  // half way between the animated hand and the goal
    world->Frame(Dt);
    EXPECT_LT(Math::Distance(hand->Position(), (animated + goal) * 0.5f), 0.02f);

    // Out of reach: the arm points straight at the goal, nothing breaks.
    weight = 1.0f;
    goal = hero->GetTransform().TransformPoint(Vec3(3.0f, 1.4f, 0.0f));
    world->Frame(Dt);
    Vec3 shoulder = anim->GetBoneTransform(B::RightUpperArm)->Position();
    Vec3 reach = hand->Position() - shoulder;
    EXPECT_TRUE(std::isfinite(reach.x));
    EXPECT_GT(Math::Magnitude(reach), 0.53f);
    EXPECT_LT(Math::Angle(reach, goal - shoulder), 1.0f);

    // No goals set: the next frame is the plain animated pose again.
    ik->onIK = nullptr;
    world->Frame(Dt);
    EXPECT_LT(Math::Distance(hand->Position(), animated), 0.02f);
}

}  // namespace

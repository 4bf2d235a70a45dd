// The ragdoll on real physics: limbs follow the animation while kinematic, fall as a connected body with the
// velocity they had, and blend back into the animation.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/anim/Animator.h"
#include "engine/anim/Ragdoll.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "support/TestWorld.h"

using namespace Engine;

namespace {

constexpr float Dt = 0.02f;

class RagdollLoop : public ::testing::Test {
protected:
    void SetUp() override {
        world = TestSupport::MakeWorld();
        TestSupport::BuildScene(*world, R"({"objects": [
            {"name": "Ground", "position": [0, -0.5, 0], "components": [{"type": "BoxCollider", "size": [40, 1, 40]}]},
            {"name": "Hero", "components": [{"type": "Animator", "controller": "humanoid", "applyRootMotion": false},
                {"type": "HumanoidRig"}, {"type": "Ragdoll"}]}]})");
        hero = world->Find("Hero");
        ragdoll = hero->GetComponent<Ragdoll>();
        anim = hero->GetComponent<Animator>();
        partsOnCreation = world->FindGameObjectsWithTag("RagdollPart").size();
        world->Frame(Dt);
    }
    Transform& Hips() { return *anim->GetBoneTransform(HumanBodyBones::Hips); }
    std::unique_ptr<World> world;
    GameObject* hero = nullptr;
    Ragdoll* ragdoll = nullptr;
    Animator* anim = nullptr;
    size_t partsOnCreation = 0;
};

TEST_F(RagdollLoop, LimbsAreTaggedPartsThatFollowTheAnimationWhileKinematic) {
    auto parts = world->FindGameObjectsWithTag("RagdollPart");
    EXPECT_EQ(parts.size(), static_cast<size_t>(Ragdoll::LimbCount));
    EXPECT_EQ(partsOnCreation, parts.size());  // there for the character's other components to collect
    for (int i = 0; i < Ragdoll::LimbCount; ++i) {
        Rigidbody* body = ragdoll->LimbBody(i);
        ASSERT_NE(body, nullptr);
        EXPECT_TRUE(body->IsKinematic());
        EXPECT_FALSE(body->GetComponent<Collider>()->IsEnabled());
        EXPECT_EQ(body->GetGameObject().Layer(), world->LayerFromName("Ragdoll"));
    }
    // Walking swings the limbs; nothing falls while animated.
    anim->SetFloat("Forward", 1.0f);
    world->RunFrames(100, Dt);
    EXPECT_NEAR(Hips().Position().y, 0.95f, 0.08f);
    EXPECT_FALSE(ragdoll->IsPhysical());
}

TEST_F(RagdollLoop, FallsConnectedWithItsVelocityAndBlendsBack) {
    // Carried along at 2 m/s, as a character hit while running.
    for (int i = 0; i < 20; ++i) {
        hero->GetTransform().SetPosition(hero->GetTransform().Position() + Vec3(2.0f * Dt, 0, 0));
        world->Frame(Dt);
    }
    float startX = Hips().Position().x;
    ragdoll->SetPhysical(true);
    EXPECT_FALSE(anim->IsEnabled());
    EXPECT_FALSE(ragdoll->LimbBody(0)->IsKinematic());
    EXPECT_NEAR(ragdoll->LimbBody(0)->Velocity().x, 2.0f, 0.3f);

    float worstJoint = 0.0f, settledJoint = 0.0f;
    for (int i = 0; i < 150; ++i) {
        world->Frame(Dt);
        (i < 100 ? worstJoint : settledJoint) = std::max(i < 100 ? worstJoint : settledJoint, ragdoll->JointError());
    }
    Vec3 hips = Hips().Position();
    ASSERT_TRUE(std::isfinite(hips.x) && std::isfinite(hips.y) && std::isfinite(hips.z));
    EXPECT_LT(hips.y, 0.4f);   // down on the ground
    EXPECT_GT(hips.y, 0.0f);   // not through it
    EXPECT_GT(hips.x - startX, 0.3f);  // carried on by its own momentum
    EXPECT_GT(anim->GetBoneTransform(HumanBodyBones::Head)->Position().y, 0.0f);
    EXPECT_LT(worstJoint, 0.08f);     // the limbs stay joined, give or take the landing's jolt
    EXPECT_LT(settledJoint, 0.01f);

    // Back to the animation: the fallen pose first, the animated pose after the blend.
    Vec3 fallen = Hips().Position();
    ragdoll->SetPhysical(false);
    EXPECT_TRUE(anim->IsEnabled());
    EXPECT_TRUE(ragdoll->LimbBody(0)->IsKinematic());
    world->Frame(Dt);
    EXPECT_TRUE(ragdoll->IsBlendingBack());
    EXPECT_LT(Math::Distance(Hips().Position(), fallen), 0.1f);
    world->RunFrames(30, Dt);
    EXPECT_FALSE(ragdoll->IsBlendingBack());
    Vec3 local = hero->GetTransform().InverseTransformPoint(Hips().Position());
    EXPECT_NEAR(local.y, 0.95f, 0.08f);
    EXPECT_NEAR(local.x, 0.0f, 0.05f);
}

TEST_F(RagdollLoop, SurvivesDeactivationAndDestructionWhileFalling) {
    ragdoll->SetPhysical(true);
    world->RunFrames(10, Dt);
    // Pooled away mid-fall and brought back: the joints come back with the bodies.
    hero->SetActive(false);
    world->RunFrames(3, Dt);
    hero->SetActive(true);
    world->RunFrames(100, Dt);
    EXPECT_LT(ragdoll->JointError(), 0.01f);
    EXPECT_LT(Hips().Position().y, 0.4f);
    // Destroyed while physical: nothing is left holding its bodies.
    world->Destroy(hero);
    world->RunFrames(10, Dt);
    EXPECT_EQ(world->Find("Hero"), nullptr);
}

// The solver walks every joint of the world for each island of bodies, so an animated body keeps its joints out.
TEST_F(RagdollLoop, JointsAreInTheSimulationOnlyWhileTheBodyIsLimp) {
    auto* physics = world->GetSystem<PhysicsWorld>();
    const size_t joints = Ragdoll::LimbCount - 1;
    EXPECT_EQ(physics->JointCount(), 0u);
    ragdoll->SetPhysical(true);
    world->Frame(Dt);
    EXPECT_EQ(physics->JointCount(), joints);
    EXPECT_TRUE(ragdoll->JointsInPlace());
    world->RunFrames(50, Dt);
    ragdoll->SetPhysical(false);
    world->Frame(Dt);
    EXPECT_EQ(physics->JointCount(), 0u);
    // Game code switching the limbs' bodies itself counts the same.
    for (int i = 0; i < Ragdoll::LimbCount; ++i) ragdoll->LimbBody(i)->SetKinematic(false);
    world->Frame(Dt);
    EXPECT_EQ(physics->JointCount(), joints);
    for (int i = 0; i < Ragdoll::LimbCount; ++i) ragdoll->LimbBody(i)->SetKinematic(true);
    world->Frame(Dt);
    EXPECT_EQ(physics->JointCount(), 0u);
}

// Bullet's joints hold their bodies by pointer: a limb's body leaving on its own must take its joints along.
TEST_F(RagdollLoop, ALimbsBodyDisabledOrDestroyedWhileLimpTakesItsJointsAlong) {
    auto* physics = world->GetSystem<PhysicsWorld>();
    ragdoll->SetPhysical(true);
    world->RunFrames(5, Dt);
    ASSERT_TRUE(ragdoll->JointsInPlace());
    // The left lower arm (one joint) and the torso (joints to the hips, head and both upper arms).
    Rigidbody* forearm = ragdoll->LimbBody(4);
    Rigidbody* torso = ragdoll->LimbBody(1);
    forearm->SetEnabled(false);
    EXPECT_EQ(physics->JointCount(), Ragdoll::LimbCount - 2u);
    EXPECT_FALSE(ragdoll->JointsInPlace());
    world->RunFrames(5, Dt);
    forearm->SetEnabled(true);
    world->RunFrames(200, Dt);
    EXPECT_TRUE(ragdoll->JointsInPlace());
    EXPECT_LT(ragdoll->JointError(), 0.01f) << "rebuilt around the body that came back";
    world->Destroy(torso);
    world->RunFrames(20, Dt);
    EXPECT_FALSE(ragdoll->JointsInPlace());
    EXPECT_EQ(physics->JointCount(), 0u);
    const Vec3 hips = Hips().Position();
    EXPECT_TRUE(std::isfinite(hips.x) && std::isfinite(hips.y) && std::isfinite(hips.z));
    ragdoll->SetPhysical(false);
    world->RunFrames(5, Dt);
    world->Destroy(hero);
    world->RunFrames(2, Dt);
}

}  // namespace

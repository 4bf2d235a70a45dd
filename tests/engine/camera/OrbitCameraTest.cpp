#include <gtest/gtest.h>

#include <cmath>

#include "engine/camera/OrbitCamera.h"
#include "engine/core/TypeRegistry.h"
#include "support/TestWorld.h"

using namespace Engine;

namespace {

// A camera input the test steers.
class StickInput : public Behaviour, public ICameraInput {
public:
    float x = 0.0f, y = 0.0f;
    bool viewing = true;
    float ViewX() const override { return x; }
    float ViewY() const override { return y; }
    bool IsViewingActivated() const override { return viewing; }
};

class OrbitRig : public ::testing::Test {
protected:
    void SetUp() override {
        world = TestSupport::MakeWorld();
        TestSupport::BuildScene(*world, R"({"objects": [
            {"name": "Player", "position": [0, 0, 0]},
            {"name": "Camera"},
            {"name": "Rig", "components": [{"type": "OrbitCamera", "anchor": "/Player", "camera": "/Camera",
              "pivotOffset": [0, 1, 0], "distance": 5, "yawSpeed": 90, "pitchSpeed": 45, "minPitch": -30,
              "maxPitch": 60}]}]})");
        rig = world->Find("Rig")->GetComponent<OrbitCamera>();
        ASSERT_NE(rig, nullptr);
        input = world->Find("Player")->AddComponent<StickInput>();
        rig->SetInput(input);
        player = &world->Find("Player")->GetTransform();
        camera = &world->Find("Camera")->GetTransform();
    }
    void ExpectNear(Vec3 a, Vec3 b) {
        EXPECT_NEAR(a.x, b.x, 1e-3f);
        EXPECT_NEAR(a.y, b.y, 1e-3f);
        EXPECT_NEAR(a.z, b.z, 1e-3f);
    }
    std::unique_ptr<World> world;
    OrbitCamera* rig = nullptr;
    StickInput* input = nullptr;
    Transform* player = nullptr;
    Transform* camera = nullptr;
};

}  // namespace

TEST_F(OrbitRig, FollowsTheAnchorAndTurnsWithTheViewInput) {
    rig->SetYawPitch(0.0f, 0.0f);
    player->SetPosition(Vec3(10, 0, 20));
    world->RunFrames(1, 0.02f);
    ExpectNear(rig->GetTransform().Position(), Vec3(10, 1, 20));
    ExpectNear(camera->Position(), Vec3(10, 1, 15));  // 5 behind along -z
    ExpectNear(camera->Forward(), Vec3(0, 0, 1));

    // Full right for one second at 90 degrees per second: the camera looks along +x from the pivot's -x side.
    input->x = 1.0f;
    world->RunFrames(50, 0.02f);
    input->x = 0.0f;
    EXPECT_NEAR(rig->Yaw(), 90.0f, 0.01f);
    ExpectNear(camera->Position(), Vec3(5, 1, 20));

    // Up looks up (smaller pitch), clamped at the limit; with viewing off nothing turns.
    input->y = 1.0f;
    world->RunFrames(100, 0.02f);
    EXPECT_NEAR(rig->Pitch(), -30.0f, 0.01f);
    input->viewing = false;
    input->y = -1.0f;
    world->RunFrames(10, 0.02f);
    EXPECT_NEAR(rig->Pitch(), -30.0f, 0.01f);
}

TEST(OrbitRigData, TheInputSourceCanBeAComponentNamedInSceneData) {
    TypeRegistry::Instance().Register<StickInput>("StickInput").Base<Behaviour>();
    auto world = TestSupport::MakeWorld();
    TestSupport::BuildScene(*world, R"({"objects": [
        {"name": "Player", "components": [{"type": "StickInput"}]},
        {"name": "Rig", "components": [{"type": "OrbitCamera", "anchor": "/Player", "input": "/Player", "yawSpeed": 100}]}]})");
    auto* rig = world->Find("Rig")->GetComponent<OrbitCamera>();
    world->Find("Player")->GetComponent<StickInput>()->x = -1.0f;
    const float before = rig->Yaw();
    world->RunFrames(10, 0.02f);  // 0.2 s at -100 degrees per second
    EXPECT_NEAR(Math::DeltaAngle(before, rig->Yaw()), -20.0f, 0.01f);
}

TEST_F(OrbitRig, GeometryBetweenPivotAndCameraPullsItInAndDisabledRigsStayPut) {
    rig->SetYawPitch(0.0f, 0.0f);
    // A wall 3 m behind the pivot, through the world's hook as physics would install it.
    world->Slot<CameraCollision>().raycast = [](const Vec3& o, const Vec3& d, float max, int, float& hit) {
        if (d.z >= 0.0f) return false;
        hit = (o.z - (-3.0f)) / -d.z;
        return hit <= max;
    };
    world->RunFrames(1, 0.02f);
    EXPECT_NEAR(rig->CurrentDistance(), 2.8f, 1e-4f);  // the hit less the collision offset
    ExpectNear(camera->Position(), Vec3(0, 1, -2.8f));
    // Its own hook wins over the world's.
    rig->SetRaycast([](const Vec3&, const Vec3&, float, int, float&) { return false; });
    world->RunFrames(1, 0.02f);
    EXPECT_NEAR(rig->CurrentDistance(), 5.0f, 1e-4f);

    rig->SetEnabled(false);
    player->SetPosition(Vec3(50, 0, 0));
    world->RunFrames(5, 0.02f);
    ExpectNear(rig->GetTransform().Position(), Vec3(0, 1, 0));
    rig->SetEnabled(true);  // snaps back onto the anchor at once
    ExpectNear(rig->GetTransform().Position(), Vec3(50, 1, 0));
}

TEST_F(OrbitRig, WithPhysicsInstalledASolidColliderPullsTheCameraInAndATriggerDoesNot) {
    rig->SetYawPitch(0.0f, 0.0f);
    // Behind the pivot (which looks along +z from 5 m back): a trigger 2 m back, a wall whose face is 3 m back.
    TestSupport::BuildScene(*world, R"({"objects": [
        {"name": "Mist", "position": [0, 1, -2], "components": [{"type": "BoxCollider", "size": [4, 4, 0.2],
          "isTrigger": true}]},
        {"name": "Wall", "position": [0, 1, -3.5], "components": [{"type": "BoxCollider", "size": [4, 4, 1]}]}]})");
    world->RunFrames(2, 0.02f);
    EXPECT_NEAR(rig->CurrentDistance(), 2.8f, 1e-3f);  // the wall less the collision offset
    ExpectNear(camera->Position(), Vec3(0, 1, -2.8f));
    // Off the rig's mask, the wall is not in the way.
    rig->collisionMask = ~1;
    world->RunFrames(1, 0.02f);
    EXPECT_NEAR(rig->CurrentDistance(), 5.0f, 1e-4f);
}

// A view input or a turning speed so large that one frame's turn overflows leaves the angles as they were.
TEST_F(OrbitRig, AnOverflowingTurnLeavesTheAnglesFinite) {
    rig->SetYawPitch(30.0f, 10.0f);
    input->x = 3.4e38f;
    input->y = -3.4e38f;
    world->RunFrames(3, 0.02f);
    EXPECT_FLOAT_EQ(rig->Yaw(), 30.0f);
    EXPECT_FLOAT_EQ(rig->Pitch(), 10.0f);
    input->x = 1.0f;
    input->y = 0.0f;
    rig->yawSpeed = 3.4e38f;
    world->RunFrames(3, 0.02f);
    EXPECT_TRUE(std::isfinite(rig->Yaw()));
    EXPECT_TRUE(std::isfinite(camera->Position().x));
}

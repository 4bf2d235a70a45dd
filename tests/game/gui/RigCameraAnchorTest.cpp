// What the on-foot camera orbits: the rope's body centre on a character with the rope, the pelvis while the
// character lies ragdolled, a point a metre above the feet on a character without the rope.
#include <gtest/gtest.h>

#include "engine/camera/OrbitCamera.h"
#include "engine/core/Transform.h"
#include "game/gui/CameraAnchor.h"
#include "game/gui/RigCamera.h"
#include "game/player/RagdollHelper.h"
#include "game/player/RopeController.h"
#include "tests/game/gui/CameraSupport.h"
#include "tests/game/player/PlayerTestSupport.h"

using namespace App::Camera;
using Engine::Vec3;

namespace {

constexpr float Frame = 0.02f;

TEST(RigCamera, TheAnchorFollowsTheRopesBodyCentreThePelvisWhenRagdolledOrTheRootPlusAMetre) {
    auto world = PlayerTests::FlatGroundWithPlayer("," + CameraTests::CameraObjects() + R"({"name": "Marker"})");
    Engine::GameObject* player = PlayerTests::Player(*world);
    ASSERT_NE(player, nullptr);
    auto* rig = world->Find("Main Camera")->GetComponent<RigCamera>();
    auto* orbit = world->Find("Camera Rig")->GetComponent<Engine::OrbitCamera>();
    ASSERT_TRUE(rig->anchor);
    Engine::Transform& anchor = rig->anchor->GetTransform();
    Engine::Transform* hips = player->GetTransform().FindDeep("Hips");
    Engine::Transform* chest = player->GetTransform().FindDeep("Chest");
    auto* rope = player->GetComponent<App::Player::RopeController>();
    ASSERT_TRUE(hips && chest && rope);

    // The character's rope turns the body about its hips: the camera orbits them, with no offset.
    world->RunSeconds(0.5f, Frame);
    EXPECT_EQ(rig->anchor->Target(), hips);
    EXPECT_LT(CameraTests::Gap(anchor.Position(), hips->Position()), 1e-4f);
    EXPECT_LT(CameraTests::Gap(orbit->GetTransform().Position(), hips->Position()), 1e-4f);

    // Whatever the rope names as the body centre.
    rope->bodyCenter.Reset(chest);
    world->RunFrames(1, Frame);
    EXPECT_EQ(rig->anchor->Target(), chest);
    EXPECT_LT(CameraTests::Gap(anchor.Position(), chest->Position()), 1e-4f);

    // Knocked down: the pelvis, wherever it falls.
    player->GetComponent<App::Player::RagdollHelper>()->SetRagdolled(true);
    world->RunSeconds(0.3f, Frame);
    EXPECT_EQ(rig->anchor->Target(), hips);
    EXPECT_LT(CameraTests::Gap(anchor.Position(), hips->Position()), 1e-4f);
    world->RunSeconds(6.0f, Frame);  // up again
    ASSERT_FALSE(player->GetComponent<App::Player::RagdollHelper>()->Ragdolled());
    EXPECT_EQ(rig->anchor->Target(), chest);

    // A character without the rope: a metre above its feet.
    world->Destroy(rope);
    world->RunFrames(2, Frame);
    EXPECT_EQ(rig->anchor->Target(), &player->GetTransform());
    EXPECT_LT(CameraTests::Gap(anchor.Position(), player->GetTransform().Position() + Vec3(0, 1, 0)), 1e-4f);
}

}  // namespace

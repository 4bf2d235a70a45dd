// The player's burned look: an explosion swaps the body's look for the burned one and leaves everything else of
// the character (skeleton, limbs, armour, the rope's anchors) working; a reset brings the look back.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/MeshRenderer.h"
#include "game/core/Armor.h"
#include "game/core/Tags.h"
#include "game/player/PlayerExplosion.h"
#include "game/player/RagdollHelper.h"
#include "game/player/RopeController.h"
#include "tests/game/player/PlayerTestSupport.h"

using Engine::GameObject;
using Engine::Vec3;

namespace {

constexpr float Frame = 0.02f;

TEST(PlayerExplosion, OnlyTheBodysLookIsSwappedAndAResetUndoesIt) {
    auto world = PlayerTests::FlatGroundWithPlayer();
    GameObject* player = PlayerTests::Player(*world);
    ASSERT_NE(player, nullptr);
    auto* explosion = player->GetComponent<App::Player::PlayerExplosion>();
    auto* rope = player->GetComponent<App::Player::RopeController>();
    auto* armor = player->GetComponent<App::Armor>();
    auto* ragdoll = player->GetComponent<App::Player::RagdollHelper>();
    ASSERT_TRUE(explosion && rope && armor && ragdoll);
    world->RunFrames(5, Frame);
    GameObject* look = explosion->notBurnedGO.Get();
    GameObject* burned = explosion->burnedGO.Get();
    ASSERT_TRUE(look && burned);
    const auto looks = look->GetComponentsInChildren<Engine::MeshRenderer>();
    ASSERT_GE(looks.size(), 15u);
    EXPECT_FALSE(burned->ActiveSelf());

    explosion->Explode();
    explosion->Explode();  // called every frame while dead: no harm
    world->RunFrames(2, Frame);
    EXPECT_FALSE(look->ActiveInHierarchy());
    EXPECT_TRUE(burned->ActiveInHierarchy());
    // The rest of the character goes on: the rope's anchors, the limbs and the armour, which a pick-up may still
    // show.
    for (const auto& anchor : {rope->ropeOuterPosition, rope->headPosition, rope->bodyCenter}) {
        ASSERT_TRUE(anchor);
        EXPECT_TRUE(anchor->GetGameObject().ActiveInHierarchy()) << anchor->GetGameObject().Name();
    }
    ASSERT_GE(ragdoll->bodyParts.size(), 11u);
    for (const auto& part : ragdoll->bodyParts) EXPECT_TRUE(part.transform->GetGameObject().ActiveInHierarchy());
    ASSERT_TRUE(armor->armorMesh);
    armor->armorMesh->SetActive(true);
    EXPECT_TRUE(armor->armorMesh->ActiveInHierarchy());

    explosion->ResetStates();
    EXPECT_TRUE(look->ActiveInHierarchy());
    EXPECT_FALSE(burned->ActiveInHierarchy());
}

TEST(PlayerExplosion, TheLookIsDrawnOnTheBonesWhereverTheyGo) {
    auto world = PlayerTests::FlatGroundWithPlayer();
    GameObject* player = PlayerTests::Player(*world);
    ASSERT_NE(player, nullptr);
    world->RunFrames(5, Frame);
    auto* ragdoll = player->GetComponent<App::Player::RagdollHelper>();
    GameObject* look = player->GetComponent<App::Player::PlayerExplosion>()->notBurnedGO.Get();
    ASSERT_TRUE(look && ragdoll);
    Engine::Transform* headLook = look->GetTransform().Find("Head Look");
    ASSERT_NE(headLook, nullptr);
    auto* renderer = headLook->GetGameObject().GetComponent<Engine::MeshRenderer>();
    ASSERT_TRUE(renderer && renderer->bone);
    Engine::Transform& head = *renderer->bone;
    EXPECT_EQ(head.GetGameObject().Name(), "Head");
    auto drawnAt = [&] { return Vec3(renderer->DrawMatrix()[3]); };
    EXPECT_LT(glm::length(drawnAt() - head.Position()), 0.3f);
    // Thrown as a ragdoll, the head goes elsewhere, and its look with it.
    ragdoll->SetRagdollVelocity(Vec3(0.0f, 4.0f, 6.0f));
    ragdoll->SetRagdolled(true);
    ragdoll->SetRagdollVelocity(Vec3(0.0f, 4.0f, 6.0f));
    world->RunFrames(40, Frame);
    EXPECT_GT(head.Position().z, 1.0f);
    EXPECT_LT(glm::length(drawnAt() - head.Position()), 0.3f);
}

}  // namespace

/*
 * Hands the main camera to the orbit rig and keeps the rig's anchor on the right part of the
 * player character. Awake creates the anchor as an object of its own, enabling aligns and starts
 * the rig, and UpdateAnchor chooses the target again each frame. The anchor object is destroyed
 * together with this component.
 */
#include "game/gui/RigCamera.h"

#include "engine/camera/OrbitCamera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "game/core/ServiceLocator.h"
#include "game/core/Tags.h"
#include "game/gui/CameraAnchor.h"
#include "game/player/PlayerModel.h"
#include "game/player/RagdollHelper.h"
#include "game/player/RopeController.h"

namespace App::Camera {

void RigCamera::Awake() {
    if (Engine::GameObject* cam = ServiceLocator::GetTaggedObject(Tags::MainCamera)) mainCamera.Reset(&cam->GetTransform());
    player = ServiceLocator::GetPlayerModel();
    Engine::GameObject* anchorObject = GetWorld().CreateObject("Camera Anchor");
    anchor.Reset(anchorObject->AddComponent<CameraAnchor>());
    if (Engine::OrbitCamera* rig = cameraController.Get()) rig->SetCamera(mainCamera.Get());
}

void RigCamera::OnEnable() {
    Engine::OrbitCamera* rig = cameraController.Get();
    if (!rig) return;
    // The rig starts from the view the camera has now, so switching back to it does not jump.
    rig->GetTransform().SetPositionAndRotation(GetTransform().Position(), GetTransform().Rotation());
    const Engine::Vec3 e = GetTransform().EulerAngles();
    // Euler angles may come as 0 to 360, while the rig takes a signed pitch: 350 becomes -10, and
    // 20 stays 20.
    rig->SetYawPitch(e.y, e.x > 180.0f ? e.x - 360.0f : e.x);
    // The anchor gets its target and follows it once before the rig receives it; the rig is
    // enabled last, when view and anchor are both set.
    UpdateAnchor();
    if (anchor) {
        anchor->Follow();
        rig->SetAnchor(&anchor->GetTransform());
    }
    rig->SetEnabled(true);
}

void RigCamera::OnDisable() {
    if (Engine::OrbitCamera* rig = cameraController.Get()) rig->SetEnabled(false);
}

void RigCamera::OnDestroy() {
    // The anchor is a separate object in the world, so it would otherwise outlive this camera.
    if (CameraAnchor* a = anchor.Get()) GetWorld().Destroy(&a->GetGameObject());
}

void RigCamera::UpdateAnchor() {
    CameraAnchor* a = anchor.Get();
    if (!a) return;
    // The model is fetched again when it is missing or has lost its character; if that fails too,
    // the anchor keeps its last target.
    if (!player || !player->CharacterObject) player = ServiceLocator::GetPlayerModel();
    if (!player || !player->CharacterObject) return;
    Engine::Transform* wanted = player->RootTransform.Get();
    Engine::Vec3 offset(0.0f, 1.0f, 0.0f);
    const Player::RagdollHelper* ragdoll = player->RagdollHelper.Get();
    const Player::RopeController* rope = player->RopeController.Get();
    // The model's own pelvis is preferred, and the ragdoll's serves when the model has none.
    Engine::Transform* pelvis = player->PelvisTransform ? player->PelvisTransform.Get()
                                                        : ragdoll ? ragdoll->pelvis.Get() : nullptr;
    // Ragdolling outranks the rope, but only with a known pelvis; without one the choice falls
    // through to the rope's body centre or the root.
    if (ragdoll && ragdoll->Ragdolled() && pelvis) {
        wanted = pelvis;
        offset = Engine::Vec3(0.0f);
    } else if (rope && rope->bodyCenter) {
        // A character that can swing on the rope is followed at its body's centre, which stays put while the
        // body tilts along the rope.
        wanted = rope->bodyCenter.Get();
        offset = Engine::Vec3(0.0f);
    }
    // The offset goes with the target, so while the target is unchanged neither needs writing.
    if (!wanted || a->Target() == wanted) return;
    a->SetTarget(wanted);
    a->SetOffset(offset);
}

}  // namespace App::Camera

/*
 * Moves the camera each frame towards the pose the carousel asks for, optionally starting from a
 * fixed point whenever it is enabled. Without a carousel it stays where it is.
 */
#include "game/gui/GunShopCamera.h"

#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "game/economy/GunSliderControl.h"
#include "game/gui/CameraGlide.h"

namespace App::Camera {

void GunShopCamera::SetSliderControl(Shop::GunSliderControl* value) { sliderControl.Reset(value); }

void GunShopCamera::OnEnable() {
    if (const Engine::Transform* start = initPosition.Get())
        GetTransform().SetPositionAndRotation(start->Position(), start->Rotation());
}

void GunShopCamera::Update() {
    const Shop::GunSliderControl* carousel = sliderControl.Get();
    if (!carousel) return;
    // Scaling by the frame time makes the pace independent of the frame rate: at 0.02 s the
    // default speeds give steps of 0.1 metres and 0.4 degrees.
    const float dt = GetWorld().GetTime().DeltaTime();
    CameraGlide::Towards(GetTransform(), carousel->GetTargetCameraPosition(), carousel->GetTargetCameraRotation(),
                         speed * dt, rotationSpeed * dt);
}

}  // namespace App::Camera

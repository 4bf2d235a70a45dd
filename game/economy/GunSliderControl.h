#pragma once
// The gun shop's carousel: a row of gun models, one focused at a time, which the gun-shop camera looks at from
// `cameraOffset` beside the focused model's stand.
// This is the minimal version that the gun-shop camera asks about; browsing and buying come with the shop.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace Engine {
class Transform;
}

namespace App::Shop {

class GunSliderControl : public Engine::Behaviour {
public:
    // The focused gun model; its parent is the stand the camera frames.
    Engine::Ref<Engine::Transform> focusedItem;
    Engine::Vec3 cameraOffset{0.0f, 0.0f, -2.0f};

    // The focused model's stand (the carousel itself while nothing is focused) plus the camera offset.
    Engine::Vec3 GetTargetCameraPosition() const;
    // Looking back along the offset, world up as up.
    Engine::Quat GetTargetCameraRotation() const;
};

}  // namespace App::Shop

#include "game/economy/GunSliderControl.h"

#include "engine/core/Transform.h"

namespace App::Shop {

Engine::Vec3 GunSliderControl::GetTargetCameraPosition() const {
    const Engine::Transform* item = focusedItem.Get();
    const Engine::Transform* stand = item && item->Parent() ? item->Parent() : item;
    return (stand ? stand->Position() : GetTransform().Position()) + cameraOffset;
}

Engine::Quat GunSliderControl::GetTargetCameraRotation() const {
    return Engine::Math::LookRotation(-cameraOffset, Engine::Math::Up);
}

}  // namespace App::Shop

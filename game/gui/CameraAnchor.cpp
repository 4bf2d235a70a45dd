/*
 * Adds the offset unrotated to the target's position; without a target the anchor stays put.
 */
#include "game/gui/CameraAnchor.h"

#include "engine/core/Transform.h"

namespace App::Camera {

void CameraAnchor::Follow() {
    if (Engine::Transform* t = target.Get()) GetTransform().SetPosition(t->Position() + offset);
}

}  // namespace App::Camera

/*
 * Turns a transform a little further each frame, scaled by the frame time so that the speed does
 * not depend on the frame rate.
 */
#include "game/vehicles/helicopter/RotorSpinner.h"

#include <cmath>

#include "engine/core/Transform.h"
#include "engine/core/World.h"

namespace App::Vehicles {

void RotorSpinner::Update() {
    // A zero axis cannot be normalized, and a non-finite speed would spoil the rotation for good,
    // since each frame builds on the last.
    if (glm::length(axis) < 1e-6f || !std::isfinite(degreesPerSecond)) return;
    Engine::Transform& self = GetTransform();
    const float angle = degreesPerSecond * GetWorld().GetTime().DeltaTime() * Engine::Math::Deg2Rad;
    self.SetLocalRotation(self.LocalRotation() * glm::angleAxis(angle, glm::normalize(axis)));
}

}  // namespace App::Vehicles

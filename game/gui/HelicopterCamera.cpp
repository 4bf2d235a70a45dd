/*
 * Blends the camera's position and facing towards a target transform on each physics step, and
 * leaves it still without a target.
 */
#include "game/gui/HelicopterCamera.h"

#include "engine/core/Transform.h"
#include "engine/core/World.h"

namespace App::Camera {

void HelicopterCamera::FixedUpdate() {
    const Engine::Transform* to = targetPosition.Get();
    if (!to) return;
    Engine::Transform& self = GetTransform();
    // With smooth at 10 and a step of 0.02 s, t is 0.2, so a fifth of the remaining gap closes;
    // the clamp keeps a long step from overshooting.
    const float t = Engine::Math::Clamp01(GetWorld().GetTime().DeltaTime() * smooth);
    self.SetPosition(Engine::Math::Lerp(self.Position(), to->Position(), t));
    self.SetForward(Engine::Math::Lerp(self.Forward(), to->Forward(), t));
}

}  // namespace App::Camera

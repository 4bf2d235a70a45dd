/*
 * Sets the pivot's pitch afresh from the lever each physics step, so it cannot drift; a missing
 * lever counts as the middle.
 */
#include "game/player/cockpit/CameraPositionRotator.h"

#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "game/core/ServiceLocator.h"
#include "game/player/cockpit/AccelerationJoystick.h"

namespace App::Player {

void CameraPositionRotator::Awake() { accelerationJoystick.Reset(ServiceLocator::Get<AccelerationJoystick>()); }

void CameraPositionRotator::FixedUpdate() {
    const AccelerationJoystick* joystick = accelerationJoystick.Get();
    const float lever = joystick ? joystick->verticalAxis : 0.0f;
    Engine::Transform& self = GetTransform();
    // Yaw builds up on the current angle only with the flag set; otherwise each step puts it back
    // to 0.
    float yaw = 0.0f;
    if (supportYRotation)
        yaw = self.LocalEulerAngles().y + GetWorld().Slot<Engine::Input>().GetAxis("Horizontal");
    self.SetLocalRotation(Engine::Math::Euler(lever * maxVerticalAngle + verticalAngleOffset, yaw, 0.0f));
}

}  // namespace App::Player

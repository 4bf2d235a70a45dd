/*
 * Turns the flying stick and the lever into a target tilt, then moves the body's local rotation
 * toward it by a limited step. A released stick gives a level target, so the body rights itself.
 */
#include "game/player/cockpit/TiltController.h"

#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "game/core/ServiceLocator.h"
#include "game/player/cockpit/AccelerationJoystick.h"

namespace App::Player {

void TiltController::Awake() { accelerationJoystick.Reset(ServiceLocator::Get<AccelerationJoystick>()); }

Engine::Vec2 TiltController::TargetTilt(float vertical, float horizontal, float lever) const {
    float pitch = vertical * verticalAngleOffset;
    // With the defaults, full forward stick gives 10 + 20 = 30 degrees at lever 1 and 10 - 20 =
    // -10 at lever -1; backward stick ignores the lever.
    if (vertical > 0.0f) pitch += vertical * lever * maxVerticalAngle;
    return {pitch, -horizontal * maxHorizontalAngle};
}

void TiltController::FixedUpdate() {
    const Engine::Input& input = GetWorld().Slot<Engine::Input>();
    const AccelerationJoystick* joystick = accelerationJoystick.Get();
    const Engine::Vec2 tilt = TargetTilt(input.GetAxis("VerticalJoystick"), input.GetAxis("HorizontalJoystick"),
                                         joystick ? joystick->verticalAxis : 0.0f);
    Engine::Transform& self = GetTransform();
    const Engine::Quat target = Engine::Math::Euler(tilt.x, 0.0f, tilt.y);
    // At speed 50, a step of 0.02 s turns at most 1 degree.
    self.SetLocalRotation(
        Engine::Math::RotateTowards(self.LocalRotation(), target, speed * GetWorld().GetTime().DeltaTime()));
}

}  // namespace App::Player

#pragma once
// Tilts the helicopter's visible body (the object it sits on, a child of the helicopter) toward the flying
// stick: forward stick pitches the nose down by `verticalAngleOffset` per unit, more with the speed lever raised
// (up to `maxVerticalAngle` extra at full lever); sideways stick rolls it up to `maxHorizontalAngle`. The body
// turns toward that tilt at `speed` degrees per second, every physics step. The helicopter's own frame never
// tilts; only this object does.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace App::Player {

class AccelerationJoystick;

class TiltController : public Engine::Behaviour {
public:
    float maxHorizontalAngle = 20.0f;
    float maxVerticalAngle = 20.0f;
    float verticalAngleOffset = 10.0f;
    float speed = 50.0f;
    Engine::Ref<AccelerationJoystick> accelerationJoystick;

    // Pitch and roll (degrees, local) the body turns toward for these sticks and this lever.
    Engine::Vec2 TargetTilt(float vertical, float horizontal, float lever) const;

    void FixedUpdate() override;

protected:
    void Awake() override;
};

}  // namespace App::Player

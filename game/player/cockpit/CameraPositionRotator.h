#pragma once
// The helicopter camera's pivot: every physics step it pitches by the speed lever (`maxVerticalAngle` at full
// lever) plus a constant `verticalAngleOffset`, so the view looks up as the lever sends the helicopter climbing
// and down as it sends it diving. With `supportYRotation` the stick "Horizontal" also turns it about the
// vertical, a degree per step per unit. `speed` is kept for the designers' data and not read.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace App::Player {

class AccelerationJoystick;

class CameraPositionRotator : public Engine::Behaviour {
public:
    float maxVerticalAngle = 28.0f;
    float speed = 30.0f;
    float verticalAngleOffset = 0.0f;
    bool supportYRotation = false;
    Engine::Ref<AccelerationJoystick> accelerationJoystick;

    void FixedUpdate() override;

protected:
    void Awake() override;
};

}  // namespace App::Player

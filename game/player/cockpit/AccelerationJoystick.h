#pragma once
// The helicopter's speed lever: every physics step the stick "Vertical" moves it by its deflection over
// `maxVerticalDeviceAngle` (pushed forward it goes down, pulled back it goes up), and it stays where it was left
// when the stick is released, always within -1..1. The flight controls and the camera pivot read it. A scene
// service that runs only while a helicopter is flown; every flight starts with the lever in the middle.
#include "engine/core/Component.h"

namespace App::Player {

class AccelerationJoystick : public Engine::Behaviour {
public:
    static constexpr const char* StickAxis = "Vertical";

    float maxVerticalDeviceAngle = 10.0f;
    float verticalAxis = 0.0f;

    float GetVerticalAxis() const { return verticalAxis; }

    void OnEnable() override;
    void FixedUpdate() override;

private:
    bool refusedLogged = false;
};

}  // namespace App::Player

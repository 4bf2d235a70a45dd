#pragma once
// The on-screen driving panel: the pedals and steering buttons ("VehicleForwardButton", "VehicleBackButton",
// "SteerLeftButton", "SteerRightButton") shown while the player drives a car or rides a motorbike, and the values
// they give, which the player's car and motorbike controls read: the forward and reverse pedals and the steering.
// The amounts each button passes are designer data. In the `simple` control mode the panel is ignored and
// driving comes from the keyboard's and gamepad's axes alone.
#include "engine/core/Component.h"

namespace App::Vehicles {

enum class ControlMode : int32_t { simple = 1, touch = 2 };

class GameControl : public Engine::Behaviour {
public:
    static constexpr const char* ForwardButton = "VehicleForwardButton";
    static constexpr const char* BackButton = "VehicleBackButton";
    static constexpr const char* SteerLeftButton = "SteerLeftButton";
    static constexpr const char* SteerRightButton = "SteerRightButton";

    ControlMode controlMode = ControlMode::touch;
    // What the buttons pass while held.
    float forwardAmount = 1.0f;
    float backAmount = -1.0f;
    float steerLeftAmount = -1.0f;
    float steerRightAmount = 1.0f;

    float accelFwd = 0.0f;
    float accelBack = 0.0f;
    float steerAmount = 0.0f;

    void VehicleAccelForward(float amount) { accelFwd = amount; }
    void VehicleAccelBack(float amount) { accelBack = amount; }
    void VehicleSteer(float amount) { steerAmount = amount; }

    void Update() override;

private:
    void ShowButtons(bool shown);
    bool shownState = true;
    bool shownKnown = false;
};

}  // namespace App::Vehicles

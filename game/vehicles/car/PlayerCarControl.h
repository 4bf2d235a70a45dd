#pragma once
// Drives the car the player sits in, every physics step: the keyboard's and gamepad's "Horizontal" and
// "Vertical" axes when either is held, else the on-screen driving panel's pedals and steering. The same value
// is the accelerator and the foot brake, so a pedal pushed back brakes and then reverses. Cars that someone
// else (or nobody) drives are left alone. While the player drives, the car's speed (km/h), gear and revolutions go
// into its traffic brain's display values, where the dashboard reads them; they are cleared when the player leaves.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace Engine {
class CarController;
}

namespace App::Vehicles {

class AIVehicle;

class PlayerCarControl : public Engine::Behaviour {
public:
    static constexpr float IdleRPM = 800.0f;
    static constexpr float MaxRPM = 6000.0f;

    Engine::Ref<Engine::CarController> carController;
    Engine::Ref<AIVehicle> ai;  // optional
    // No keyboard or gamepad steering this step: the touch panel drives.
    bool isOnTouch = true;

    void Awake() override;
    void FixedUpdate() override;

private:
    void ShowGearbox(AIVehicle& brain, const Engine::CarController& car) const;
    bool showingGearbox = false;
};

}  // namespace App::Vehicles

#pragma once
// A pedestrian's bicycle on the navigation mesh (see AIStreetVehicleController): its wheels and pedals turn at
// the agent's speed and its handlebar follows how fast it turns.
#include "game/vehicles/bicycle/AIStreetVehicleController.h"

namespace App::Vehicles::Bicycle {

class BicycleAnimator;

class AIBicycleController : public AIStreetVehicleController {
public:
    static constexpr float SteerSpeed = 100.0f;     // degrees per second the handlebar turns at most
    static constexpr float SteerPerTurnRate = 0.5f;  // handlebar degrees per degree per second of turning
    static constexpr float MaxSteer = 30.0f;

    Engine::Ref<BicycleAnimator> bicycleAnimator;
    float lastYAngle = 0.0f;
    float lastSteerAngle = 0.0f;

    void Awake() override;
    void OnEnable() override;

protected:
    void Animate() override;
    void StopAnimation() override;
};

}  // namespace App::Vehicles::Bicycle

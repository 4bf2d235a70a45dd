#pragma once
// The player's bicycle under physics: the controls drive both wheels, steer the front one and hold the bicycle
// still when it is let go at walking pace; the bicycle never rolls over (only its pitch and heading are kept).
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace Engine {
class Rigidbody;
class WheelCollider;
}  // namespace Engine

namespace App::Vehicles::Bicycle {

class BicycleAnimator;

class PlayerBicycleController : public Engine::Behaviour {
public:
    // Designer data.
    Engine::Ref<Engine::WheelCollider> backWheel;
    Engine::Ref<Engine::WheelCollider> frontWheel;
    float motorPower = 60.0f;        // N m on each wheel
    float breakTorque = 0.1f;        // N m on each wheel
    float tresholdStopSpeed = 0.8f;  // m/s
    float maxBackSpeed = 2.0f;       // m/s
    float maxSteerAngle = 30.0f;     // degrees

    Engine::Ref<Engine::Rigidbody> _body;
    Engine::Ref<BicycleAnimator> animator;
    float horizontalInput = 0.0f;

    void Awake() override;
    void OnEnable() override;
    void FixedUpdate() override;
};

}  // namespace App::Vehicles::Bicycle

#pragma once
// The player's gyroboard under physics: one wheel drives it forwards and backwards, the steering controls turn
// it on the spot about the vertical; it only ever keeps its heading.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace Engine {
class Rigidbody;
class WheelCollider;
}  // namespace Engine

namespace App::Vehicles::Bicycle {

class PlayerGyroboardController : public Engine::Behaviour {
public:
    // Designer data.
    Engine::Ref<Engine::WheelCollider> wheel;
    float motorPower = 60.0f;     // N m
    float rotationSpeed = 30.0f;  // degrees per second at full lock

    Engine::Ref<Engine::Rigidbody> _body;
    float horizontalInput = 0.0f;

    void Awake() override;
    void OnEnable() override;
    void FixedUpdate() override;
};

}  // namespace App::Vehicles::Bicycle

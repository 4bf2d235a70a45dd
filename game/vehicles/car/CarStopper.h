#pragma once
// Brakes a car (or motorbike) that nobody drives to a stop: full handbrake (on a motorbike the full brake) while it
// rolls, then, once it is below 0.1 m/s along its heading, every control released, the body stilled and put to
// sleep. Stopping tells the traffic and the service vehicles that the car is driverless.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace Engine {
class CarController;
class Rigidbody;
}  // namespace Engine

namespace App::Vehicles::Motorbike {
class MotorbikeControl;
}

namespace App::Vehicles {

class VehicleComponents;

class CarStopper : public Engine::Behaviour {
public:
    static constexpr float StillSpeed = 0.1f;  // m/s

    Engine::Ref<VehicleComponents> components;
    Engine::Ref<Engine::Rigidbody> _body;
    Engine::Ref<Engine::CarController> carController;  // optional
    Engine::Ref<Motorbike::MotorbikeControl> motorbikeControl;  // optional
    bool stoped = false;

    bool Stopping() const { return stopping; }

    void Awake() override;
    void Update() override;

private:
    bool stopping = false;
};

}  // namespace App::Vehicles

#pragma once
// Drives a car by its traffic brain: every physics step, while the car's status is AI, it turns the brain's
// steering, acceleration and brake into the car controller's inputs. The handbrake holds the car whenever the
// brain brakes or asks for no acceleration; a negative acceleration reverses; above `maxSpeed` (km/h, times
// `maxSpeedHurryCoeff` while the brain chases a target) the car coasts. ForceBrake holds it for a while whatever
// the brain says, with the car's skid marks on. It hands the car's horn to the brain. Once a brain-driven car has lost a tenth of its health,
// its driver (unless it is the player) gets out, hurt by a shot's worth of one point so that it reacts as
// attacked; this happens once per car. (The engine sound follows the occupancy through the car's sounds.)
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/core/DurationTimer.h"
#include "game/vehicles/IStoppableVehicle.h"

namespace Engine {
class CarController;
class Rigidbody;
}  // namespace Engine

namespace App {
class Health;
}

namespace App::Vehicles::Skid {
class SkidEffectControl;
}

namespace App::Vehicles {

class AIVehicle;
class CarSounds;
class VehicleComponents;

class AICarControl : public Engine::Behaviour, public IStoppableVehicle {
public:
    static constexpr float DriverLeavesBelow = 0.9f;  // share of the car's health

    // Designer data.
    float maxSpeedHurryCoeff = 1.5f;
    float maxSpeed = 25.0f;  // km/h

    // Companions, fetched on creation.
    Engine::Ref<Engine::Rigidbody> _body;
    Engine::Ref<Engine::CarController> carController;
    Engine::Ref<AIVehicle> ai;
    Engine::Ref<CarSounds> carSounds;
    Engine::Ref<VehicleComponents> components;
    Engine::Ref<Health> health;  // optional
    Engine::Ref<Skid::SkidEffectControl> skidEffectControl;  // optional

    bool carDriverStoped = false;
    DurationTimer forceBrakeTimer;

    // Brakes hard for `duration` seconds and shows skid marks.
    void ForceBrake(float duration) override;

    void Awake() override;
    void Update() override;
    void FixedUpdate() override;
};

}  // namespace App::Vehicles

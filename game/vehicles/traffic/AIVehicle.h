#pragma once
// The street-traffic brain of a car or motorbike. Its status is the vehicle's occupancy, which the drivers write
// when they take or leave the seat and everything else reads (the player's car control acts only under
// `Player`). The driving brain itself (lanes, lights, obstacles) joins this component with the street traffic;
// until then it only holds the occupancy.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "game/vehicles/traffic/VehicleStatus.h"

namespace App::Vehicles {

class AIVehicle : public Engine::Behaviour {
public:
    VehicleStatus vehicleStatus = VehicleStatus::EmptyOff;

    // A destination that replaces the road (a patrol car heading for a body).
    Engine::Transform* TargetTransform() const { return targetTransform.Get(); }
    void SetTargetTransform(Engine::Transform* target) { targetTransform.Reset(target); }

private:
    Engine::Ref<Engine::Transform> targetTransform;
};

}  // namespace App::Vehicles

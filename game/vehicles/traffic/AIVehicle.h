#pragma once
// The street-traffic brain of a car or motorbike. Its status is the vehicle's occupancy, which the drivers write
// when they take or leave the seat and everything else reads (the player's car control acts only under
// `Player`). The driving brain itself (lanes, lights, obstacles) joins this component with the street traffic;
// until then it only holds the occupancy.
#include "engine/core/Component.h"
#include "game/vehicles/traffic/VehicleStatus.h"

namespace App::Vehicles {

class AIVehicle : public Engine::Behaviour {
public:
    VehicleStatus vehicleStatus = VehicleStatus::EmptyOff;
};

}  // namespace App::Vehicles

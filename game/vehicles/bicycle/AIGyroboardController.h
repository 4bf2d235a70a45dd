#pragma once
// A pedestrian's gyroboard on the navigation mesh (see AIStreetVehicleController).
#include "game/vehicles/bicycle/AIStreetVehicleController.h"

namespace App::Vehicles::Bicycle {

class AIGyroboardController : public AIStreetVehicleController {};

}  // namespace App::Vehicles::Bicycle

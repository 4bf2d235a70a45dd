#pragma once
// Gets the character into, drives and leaves a bicycle.
// This is the minimal version that the character's wiring finds; the full version comes with the vehicle.
#include "game/vehicles/AbstractVehicleDriver.h"

namespace App::Vehicles {

class BicycleDriver : public AbstractVehicleDriver {};

}  // namespace App::Vehicles

#pragma once
// Gets the character into, drives and leaves a motorbike.
// This is the minimal version that the character's wiring finds; the full version comes with the vehicle.
#include "game/vehicles/AbstractVehicleDriver.h"

namespace App::Vehicles {

class BikeDriver : public AbstractVehicleDriver {};

}  // namespace App::Vehicles

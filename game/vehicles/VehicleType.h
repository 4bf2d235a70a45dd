#pragma once
// Kinds of vehicle a character can take over; each has its own driver on the character.
#include <cstdint>

namespace App::Vehicles {

enum class VehicleType : int32_t { Car = 0, Bike = 1, Helicopter = 2, Bicycle = 3, Gyroboard = 4 };

// "Car", "Bike", ... for logs and the run report; "Unknown" for a number outside the enumeration.
const char* VehicleTypeName(VehicleType type);

}  // namespace App::Vehicles

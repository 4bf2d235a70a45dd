/*
 * Turns a vehicle kind into a string literal, which callers must not free. The switch has no
 * default, so compilers can warn when a new kind lacks a case.
 */
#include "game/vehicles/VehicleType.h"

namespace App::Vehicles {

const char* VehicleTypeName(VehicleType type) {
    switch (type) {
        case VehicleType::Car: return "Car";
        case VehicleType::Bike: return "Bike";
        case VehicleType::Helicopter: return "Helicopter";
        case VehicleType::Bicycle: return "Bicycle";
        case VehicleType::Gyroboard: return "Gyroboard";
    }
    return "Unknown";
}

}  // namespace App::Vehicles

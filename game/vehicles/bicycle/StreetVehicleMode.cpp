/*
 * Gives each street vehicle mode a fixed text name.
 */
#include "game/vehicles/bicycle/StreetVehicleMode.h"

namespace App::Vehicles::Bicycle {

const char* StreetVehicleModeName(StreetVehicleMode mode) {
    switch (mode) {
        case StreetVehicleMode::EmptyStanding: return "EmptyStanding";
        case StreetVehicleMode::Free: return "Free";
        case StreetVehicleMode::Player: return "Player";
        case StreetVehicleMode::AI: return "AI";
    }
    // Reached only by a value outside the four enumerators, such as a cast integer.
    return "Unknown";
}

}  // namespace App::Vehicles::Bicycle

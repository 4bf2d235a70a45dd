#pragma once
// Who occupies a car or motorbike: nobody (engine off or idling), a pedestrian driving it, or the player.
#include <cstdint>

namespace App::Vehicles {

enum class VehicleStatus : int32_t { EmptyOff = 0, EmptyOn = 1, AI = 2, Player = 3 };

}  // namespace App::Vehicles

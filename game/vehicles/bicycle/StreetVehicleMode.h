#pragma once
// Who has a street vehicle (a bicycle or a gyroboard): nobody, standing for a moment before it may fall; nobody,
// free to fall and roll; the player, riding it under physics; a pedestrian, riding it on the navigation mesh.
namespace App::Vehicles::Bicycle {

enum class StreetVehicleMode : int { EmptyStanding = 0, Free = 1, Player = 2, AI = 3 };

const char* StreetVehicleModeName(StreetVehicleMode mode);

}  // namespace App::Vehicles::Bicycle

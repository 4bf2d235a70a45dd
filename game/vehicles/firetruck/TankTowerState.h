#pragma once
// What a turret does: stays where it is, turns back to its rest pose, follows the camera (the player's truck) or
// aims at a target (the traffic's truck at a fire).
#include <cstdint>

namespace App::Vehicles {

enum class TankTowerState : int32_t { Stay = 0, Home = 1, PlayerControl = 2, Target = 3 };

}  // namespace App::Vehicles

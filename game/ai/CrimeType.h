#pragma once
// The player's misdeeds that raise the wanted level; each adds its weight to the crime manager's criminality.
#include <cstdint>

namespace App::AI {

enum class CrimeType : int32_t {
    KillPerson = 0,
    PunchPerson = 1,
    ShotPerson = 2,
    HitPersonByVehicle = 3,
    StealVehicle = 4,
    KillPersonGanster = 5,
};

}  // namespace App::AI

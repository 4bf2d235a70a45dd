#pragma once
// How a vehicle is spawned: as ordinary traffic, burning (for the fire brigade, without a driver), or crewed for
// its service (an officer, a paramedic, a fire crew).
#include <cstdint>

namespace App::Spawn {

enum class VehicleSpawnType : int32_t {
    Default = 0,
    InFire = 1,
    Police = 2,
    Ambulance = 3,
    Firetruck = 4,
};

}  // namespace App::Spawn

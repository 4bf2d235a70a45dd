#pragma once
// The behaviour modules of a pedestrian, for the arbiter's choices and the population report.
#include <cstdint>

namespace App::AI {

enum class AIModuleKind : int32_t {
    None = 0,
    FreeWalk,
    Flee,
    Burning,
    Fight,
    Shot,
    TaxiStopper,
    StreetVehicle,
    Rescuer,
    Police,
};

const char* AIModuleKindName(AIModuleKind kind);

}  // namespace App::AI

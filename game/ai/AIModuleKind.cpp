/*
 * Gives each pedestrian module a fixed name. The names are string literals, so the returned
 * pointer stays valid.
 */
#include "game/ai/AIModuleKind.h"

namespace App::AI {

const char* AIModuleKindName(AIModuleKind kind) {
    // There is no default case, so compilers can warn when a new kind is not named here. A value
    // outside the enum ends up as "None".
    switch (kind) {
        case AIModuleKind::None: return "None";
        case AIModuleKind::FreeWalk: return "FreeWalk";
        case AIModuleKind::Flee: return "Flee";
        case AIModuleKind::Burning: return "Burning";
        case AIModuleKind::Fight: return "Fight";
        case AIModuleKind::Shot: return "Shot";
        case AIModuleKind::TaxiStopper: return "TaxiStopper";
        case AIModuleKind::StreetVehicle: return "StreetVehicle";
        case AIModuleKind::Rescuer: return "Rescuer";
        case AIModuleKind::Police: return "Police";
    }
    return "None";
}

}  // namespace App::AI

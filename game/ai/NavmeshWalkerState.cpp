/*
 * Turns a walker's state into text through a switch without a default.
 */
#include "game/ai/NavmeshWalkerState.h"

namespace App::AI {

const char* NavmeshWalkerStateName(NavmeshWalkerState state) {
    switch (state) {
        case NavmeshWalkerState::Stay: return "Stay";
        case NavmeshWalkerState::GoToPosition: return "GoToPosition";
        case NavmeshWalkerState::RandomWalk: return "RandomWalk";
        case NavmeshWalkerState::FollowTarget: return "FollowTarget";
        case NavmeshWalkerState::Flee: return "Flee";
    }
    // A number outside the enumeration, such as 9, also reads as Stay.
    return "Stay";
}

}  // namespace App::AI

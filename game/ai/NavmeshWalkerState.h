#pragma once
// What a walker is doing; only its commands move it from one to another (and arriving, back to Stay).
#include <cstdint>

namespace App::AI {

enum class NavmeshWalkerState : int32_t {
    Stay = 0,
    GoToPosition = 1,  // kept for the numbering; no command sets it
    RandomWalk = 2,
    FollowTarget = 3,
    Flee = 4,
};

const char* NavmeshWalkerStateName(NavmeshWalkerState state);

}  // namespace App::AI

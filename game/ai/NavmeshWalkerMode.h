#pragma once
// How a walker steers: along the navigation agent's path while the character stands on the navigation mesh,
// straight at its target (or away from its chaser) while it does not.
#include <cstdint>

namespace App::AI {

enum class NavmeshWalkerMode : int32_t { Navmesh = 0, Free = 1 };

const char* NavmeshWalkerModeName(NavmeshWalkerMode mode);

}  // namespace App::AI

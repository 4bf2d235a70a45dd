/*
 * Turns a steering mode into text, where anything but Free reads as Navmesh.
 */
#include "game/ai/NavmeshWalkerMode.h"

namespace App::AI {

const char* NavmeshWalkerModeName(NavmeshWalkerMode mode) {
    return mode == NavmeshWalkerMode::Free ? "Free" : "Navmesh";
}

}  // namespace App::AI

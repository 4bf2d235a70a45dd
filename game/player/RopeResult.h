#pragma once
// What one frame of rope control reports: whether the pull reached its target, and where the rope struck.
#include "engine/physics/PhysicsTypes.h"

namespace App::Player {

struct RopeResult {
    bool targetReached = false;
    Engine::RaycastHit hit;
};

}  // namespace App::Player

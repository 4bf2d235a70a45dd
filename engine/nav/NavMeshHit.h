#pragma once
// Result of projecting a point onto the navigation mesh.
#include "engine/core/Math.h"

namespace Engine {

struct NavMeshHit {
    Vec3 position{0.0f};
    float distance = 0.0f;  // from the query point
    int mask = 0;           // area bit of the polygon hit (bit n = area n)
    bool hit = false;
};

}  // namespace Engine

#pragma once
// The tile grid laid over the input's bounds: tile (tx, ty) covers x from origin.x + tx * tileWorldSize.
#include <cmath>

#include "engine/core/Math.h"
#include "engine/nav/NavBuildSettings.h"

namespace Engine {

struct NavGrid {
    Vec3 bmin{0.0f};
    Vec3 bmax{0.0f};
    int width = 0;   // tiles along x
    int height = 0;  // tiles along z
    float tileWorldSize = 0.0f;

    static NavGrid Over(const Vec3& bmin, const Vec3& bmax, const NavBuildSettings& s) {
        NavGrid g;
        g.bmin = bmin;
        g.bmax = bmax;
        g.tileWorldSize = static_cast<float>(s.tileSize) * s.cellSize;
        g.width = std::max(1, static_cast<int>(std::ceil((bmax.x - bmin.x) / g.tileWorldSize)));
        g.height = std::max(1, static_cast<int>(std::ceil((bmax.z - bmin.z) / g.tileWorldSize)));
        return g;
    }
};

}  // namespace Engine

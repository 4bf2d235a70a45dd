#pragma once
// The tile grid laid over the input's bounds: tile (tx, ty) covers x from origin.x + tx * tileWorldSize.
// A grid of more than MaxTiles tiles is not built (the mesh addresses its tiles in 14 bits); Over keeps the
// counts within int for any bounds, so that TileCount can tell.
#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/core/Math.h"
#include "engine/nav/NavBuildSettings.h"

namespace Engine {

struct NavGrid {
    static constexpr int64_t MaxTiles = int64_t{1} << 14;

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
        g.width = Tiles(bmin.x, bmax.x, g.tileWorldSize);
        g.height = Tiles(bmin.z, bmax.z, g.tileWorldSize);
        return g;
    }
    int64_t TileCount() const { return int64_t{width} * height; }
    bool Fits() const { return TileCount() <= MaxTiles; }

private:
    static int Tiles(float lo, float hi, float tileWorldSize) {
        const double n = std::ceil((static_cast<double>(hi) - lo) / tileWorldSize);
        if (!(n >= 1.0)) return 1;
        return static_cast<int>(std::min(n, static_cast<double>(MaxTiles + 1)));
    }
};

}  // namespace Engine

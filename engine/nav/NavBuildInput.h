#pragma once
// Everything a navigation mesh is built from, in world space; its hash keys the disk cache.
#include <cstdint>
#include <vector>

#include "engine/core/Math.h"
#include "engine/nav/NavBuildSettings.h"

namespace Engine {

struct NavBuildInput {
    NavBuildSettings settings;
    std::vector<float> verts;          // x, y, z per vertex
    std::vector<int> tris;             // three vertex indices per triangle
    std::vector<unsigned char> areas;  // area per triangle

    bool Empty() const { return tris.empty(); }
    void Bounds(Vec3& bmin, Vec3& bmax) const;
    // FNV-1a over the settings and the geometry, bit for bit.
    uint64_t Hash() const;
};

}  // namespace Engine

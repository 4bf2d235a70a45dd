#pragma once
// Everything a navigation mesh is built from, in world space; its hash keys the disk cache.
#include <cstdint>
#include <vector>

#include "engine/core/Math.h"
#include "engine/nav/NavBuildSettings.h"

namespace Engine {

// An upright box source, which is solid: the triangles of its faces alone would leave it hollow, with a walkable
// floor inside wherever there is ground under it. Its footprint's corners (x, z, in order round it), its bottom
// and top, and its area.
struct NavSolid {
    float corners[8] = {};
    float ymin = 0.0f;
    float ymax = 0.0f;
    unsigned char area = 0;
};

struct NavBuildInput {
    NavBuildSettings settings;
    std::vector<float> verts;          // x, y, z per vertex
    std::vector<int> tris;             // three vertex indices per triangle
    std::vector<unsigned char> areas;  // area per triangle
    std::vector<NavSolid> solids;

    bool Empty() const { return tris.empty(); }
    void Bounds(Vec3& bmin, Vec3& bmax) const;
    // FNV-1a over the settings and the geometry, bit for bit.
    uint64_t Hash() const;
};

}  // namespace Engine

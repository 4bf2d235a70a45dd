#include "engine/nav/NavBuildInput.h"

#include <algorithm>
#include <cstring>

namespace Engine {

namespace {
constexpr uint32_t InputFormatVersion = 2;  // bump when the meaning of the input or the build changes

struct Fnv {
    uint64_t h = 1469598103934665603ull;
    void Bytes(const void* data, size_t n) {
        const auto* p = static_cast<const unsigned char*>(data);
        for (size_t i = 0; i < n; ++i) h = (h ^ p[i]) * 1099511628211ull;
    }
    template <class T>
    void Value(const T& v) {
        Bytes(&v, sizeof(v));
    }
};
}  // namespace

void NavBuildInput::Bounds(Vec3& bmin, Vec3& bmax) const {
    bmin = Vec3(1e30f);
    bmax = Vec3(-1e30f);
    for (size_t i = 0; i + 2 < verts.size(); i += 3) {
        Vec3 v(verts[i], verts[i + 1], verts[i + 2]);
        bmin = glm::min(bmin, v);
        bmax = glm::max(bmax, v);
    }
}

uint64_t NavBuildInput::Hash() const {
    Fnv f;
    f.Value(InputFormatVersion);
    const NavBuildSettings& s = settings;
    for (float v : {s.cellSize, s.cellHeight, s.agentRadius, s.agentHeight, s.agentMaxClimb, s.agentMaxSlope})
        f.Value(v);
    f.Value(s.tileSize);
    // Obstacle capacity and area costs change nothing in the stored tiles, so they stay out of the key.
    f.Value(static_cast<uint64_t>(verts.size()));
    f.Bytes(verts.data(), verts.size() * sizeof(float));
    f.Value(static_cast<uint64_t>(tris.size()));
    f.Bytes(tris.data(), tris.size() * sizeof(int));
    f.Bytes(areas.data(), areas.size());
    f.Value(static_cast<uint64_t>(solids.size()));
    for (const NavSolid& solid : solids) {
        f.Bytes(solid.corners, sizeof solid.corners);
        f.Value(solid.ymin);
        f.Value(solid.ymax);
        f.Value(solid.area);
    }
    return f.h;
}

}  // namespace Engine

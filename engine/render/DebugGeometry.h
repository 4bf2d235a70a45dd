#pragma once
// Lines and triangles in world space for one frame of the debug overlay (world.Slot<DebugGeometry>()).
// Physics and navigation hand theirs over by implementing IDebugGeometrySource on their system; anyone may
// also add shapes directly. The renderer draws what has gathered and empties it after every frame.
#include <vector>

#include "engine/core/Math.h"

namespace Engine {

class World;

struct DebugGeometry {
    struct Line {
        Vec3 a, b;
        Vec4 color;
    };
    struct Triangle {
        Vec3 a, b, c;
        Vec4 color;
    };
    std::vector<Line> lines;
    std::vector<Triangle> triangles;

    void AddLine(const Vec3& a, const Vec3& b, const Vec4& color) { lines.push_back({a, b, color}); }
    void AddTriangle(const Vec3& a, const Vec3& b, const Vec3& c, const Vec4& color) {
        triangles.push_back({a, b, c, color});
    }
    void Clear() {
        lines.clear();
        triangles.clear();
    }
};

// Implemented by engine systems with something to show while the overlay is on; asked once per drawn frame.
class IDebugGeometrySource {
public:
    virtual ~IDebugGeometrySource() = default;
    virtual void CollectDebugGeometry(World& world, DebugGeometry& out) = 0;
};

}  // namespace Engine

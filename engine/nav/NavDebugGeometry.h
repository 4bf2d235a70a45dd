#pragma once
// Navigation mesh as plain geometry for a debug overlay: surface triangles with their area, polygon outlines.
#include <vector>

#include "engine/core/Math.h"

namespace Engine {

struct NavDebugGeometry {
    std::vector<Vec3> triangles;    // three corners per triangle
    std::vector<int> triangleAreas; // one per triangle
    std::vector<Vec3> lines;        // two ends per segment
};

}  // namespace Engine

#pragma once
// Voxel and agent settings the navigation mesh is built with, and the area costs agents use by default.
#include <array>

namespace Engine {

struct NavBuildSettings {
    static constexpr int AreaCount = 16;

    float cellSize = 0.25f;
    float cellHeight = 0.2f;
    float agentRadius = 0.4f;
    float agentHeight = 1.8f;
    float agentMaxClimb = 0.4f;
    float agentMaxSlope = 45.0f;
    int tileSize = 48;  // cells per tile side; obstacles re-carve one tile at a time
    int maxObstacles = 256;
    // Area 3 is the "avoid unless needed" area of the city: walkable at five times the cost.
    std::array<float, AreaCount> areaCosts = {1, 1, 1, 5, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1};
};

}  // namespace Engine

#pragma once
// Optional scene-wide settings of the navigation mesh (one per scene; the first one found is used).
// Without one the defaults of NavBuildSettings apply.
#include <vector>

#include "engine/core/Component.h"
#include "engine/nav/NavBuildSettings.h"

namespace Engine {

class NavMeshSurface : public Component {
public:
    float cellSize = NavBuildSettings{}.cellSize;
    float cellHeight = NavBuildSettings{}.cellHeight;
    float agentRadius = NavBuildSettings{}.agentRadius;
    float agentHeight = NavBuildSettings{}.agentHeight;
    float agentMaxClimb = NavBuildSettings{}.agentMaxClimb;
    float agentMaxSlope = NavBuildSettings{}.agentMaxSlope;
    int tileSize = NavBuildSettings{}.tileSize;
    int maxObstacles = NavBuildSettings{}.maxObstacles;
    std::vector<float> areaCosts;  // index = area; missing entries keep their default

    // The settings, with out-of-range values logged and clamped.
    NavBuildSettings Settings() const;

protected:
    void Awake() override;
};

}  // namespace Engine

/*
 * Turns the surface's editable fields into build settings whose values are within range. Settings
 * passes each field through Checked, which logs and replaces a bad value, so a wrong number never
 * stops the build here. Waking up marks the navigation sources as changed.
 */
#include "engine/nav/NavMeshSurface.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/nav/NavigationSystem.h"

namespace Engine {

namespace {
// NaN fails both comparisons and clamp cannot repair it, so it becomes lo. Other values go to the
// nearer limit: a cellSize of 5 becomes 2.
float Checked(const std::string& owner, const char* name, float value, float lo, float hi) {
    if (value >= lo && value <= hi) return value;
    float fixed = std::isnan(value) ? lo : std::clamp(value, lo, hi);
    Log::Error("NavMeshSurface on '" + owner + "': " + name + " " + std::to_string(value) + " is outside " +
               std::to_string(lo) + ".." + std::to_string(hi) + "; using " + std::to_string(fixed));
    return fixed;
}
}  // namespace

NavBuildSettings NavMeshSurface::Settings() const {
    NavBuildSettings s;
    const std::string& n = Name();
    s.cellSize = Checked(n, "cellSize", cellSize, 0.05f, 2.0f);
    s.cellHeight = Checked(n, "cellHeight", cellHeight, 0.02f, 2.0f);
    s.agentRadius = Checked(n, "agentRadius", agentRadius, 0.0f, 10.0f);
    s.agentHeight = Checked(n, "agentHeight", agentHeight, 0.1f, 20.0f);
    s.agentMaxClimb = Checked(n, "agentMaxClimb", agentMaxClimb, 0.0f, 10.0f);
    s.agentMaxSlope = Checked(n, "agentMaxSlope", agentMaxSlope, 0.0f, 89.0f);
    // Going through float loses nothing here, since whole numbers up to 200 are exact in it.
    s.tileSize = static_cast<int>(Checked(n, "tileSize", static_cast<float>(tileSize), 8.0f, 200.0f));
    s.maxObstacles = static_cast<int>(Checked(n, "maxObstacles", static_cast<float>(maxObstacles), 1.0f, 8192.0f));
    // A short list is fine: areas beyond its end keep the default cost from NavBuildSettings.
    for (size_t i = 0; i < areaCosts.size() && i < s.areaCosts.size(); ++i)
        s.areaCosts[i] = Checked(n, "areaCosts", areaCosts[i], 1.0f, 1e6f);
    if (areaCosts.size() > s.areaCosts.size())
        Log::Error("NavMeshSurface on '" + n + "': only " + std::to_string(s.areaCosts.size()) +
                   " area costs are supported; the rest are ignored");
    return s;
}

void NavMeshSurface::Awake() {
    if (auto* nav = GetWorld().GetSystem<NavigationSystem>()) nav->MarkSourcesChanged();
}

}  // namespace Engine

#pragma once
// Scene-wide look (world.Slot<RenderSettings>()): ambient light, distance fog and the level-of-detail bias.
// Scenes set it through a RenderEnvironment component; game code may change it directly.
#include "engine/core/Math.h"

namespace Engine {

struct RenderSettings {
    Vec3 ambientColor{0.35f, 0.37f, 0.42f};
    bool fog = false;
    Vec3 fogColor{0.6f, 0.68f, 0.75f};
    float fogStart = 50.0f;
    float fogEnd = 300.0f;
    // Multiplies the distance at which round meshes switch to their coarse level; higher keeps detail longer.
    float lodBias = 1.0f;
    float lodDistance = 25.0f;  // coarse level beyond this (x bias x size), coarsest beyond three times it
    // Objects whose bounding sphere covers less than this fraction of the view height (divided by the bias) are
    // not drawn: at a city's depth they would be a pixel or less.
    float minScreenSize = 0.002f;
};

}  // namespace Engine

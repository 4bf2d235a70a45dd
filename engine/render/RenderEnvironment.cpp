/*
 * Copies the component's fields into the world's shared RenderSettings, correcting unusable
 * ranges.
 */
#include "engine/render/RenderEnvironment.h"

#include "engine/core/World.h"
#include "engine/render/RenderSettings.h"

namespace Engine {

void RenderEnvironment::Apply() {
    RenderSettings& s = GetWorld().Slot<RenderSettings>();
    s.ambientColor = ambientColor;
    s.fog = fog;
    s.fogColor = fogColor;
    s.fogStart = fogStart;
    // Keeps the fog range positive: 50 to 50 becomes 50 to 51.
    s.fogEnd = fogEnd > fogStart ? fogEnd : fogStart + 1.0f;
    s.lodBias = lodBias > 0.0f ? lodBias : 1.0f;
}

}  // namespace Engine

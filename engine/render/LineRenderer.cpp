/*
 * Stores a line's points and registers the line with the world's RenderScene while it is enabled.
 */
#include "engine/render/LineRenderer.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/render/RenderScene.h"

namespace Engine {

void LineRenderer::SetPositionCount(int count) {
    count = std::max(count, 0);
    // Taken before resizing, while the last point still exists: growing from 2 points to 4 repeats
    // the second one twice. A negative count empties the line.
    const Vec3 fill = positions.empty() ? Vec3(0.0f) : positions.back();
    positions.resize(static_cast<size_t>(count), fill);
}

void LineRenderer::SetPosition(int index, const Vec3& p) {
    if (index < 0 || index >= PositionCount()) {
        Log::Warning("LineRenderer on " + GetGameObject().FullPath() + ": no point " + std::to_string(index));
        return;
    }
    positions[static_cast<size_t>(index)] = p;
}

// Unlike SetPosition, a bad index is not logged and gives the origin.
Vec3 LineRenderer::GetPosition(int index) const {
    if (index < 0 || index >= PositionCount()) return Vec3(0.0f);
    return positions[static_cast<size_t>(index)];
}

// Returns a copy, so changing the result does not move the line.
std::vector<Vec3> LineRenderer::WorldPositions() const {
    if (useWorldSpace) return positions;
    std::vector<Vec3> out;
    out.reserve(positions.size());
    for (const Vec3& p : positions) out.push_back(GetTransform().TransformPoint(p));
    return out;
}

void LineRenderer::OnEnable() { GetWorld().Slot<RenderScene>().lines.Add(*this); }
void LineRenderer::OnDisable() { GetWorld().Slot<RenderScene>().lines.Remove(*this); }

}  // namespace Engine

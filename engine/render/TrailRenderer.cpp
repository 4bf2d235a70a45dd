/*
 * Registers with the world's render scene while enabled and, once per late update, drops expired
 * points from the front of the list and appends the object's current position at the back.
 */
#include "engine/render/TrailRenderer.h"

#include <algorithm>

#include "engine/core/World.h"
#include "engine/render/RenderScene.h"

namespace Engine {

// Only a change from off to on starts a strip; repeating true each frame leaves the current one
// unbroken.
void TrailRenderer::SetEmitting(bool value) {
    if (value && !emitting) newStrip = true;
    emitting = value;
}

float TrailRenderer::Now() const { return GetWorld().GetTime().FrameTime(); }

void TrailRenderer::OnEnable() {
    GetWorld().Slot<RenderScene>().trails.Add(*this);
    newStrip = true;
}

void TrailRenderer::OnDisable() { GetWorld().Slot<RenderScene>().trails.Remove(*this); }

void TrailRenderer::LateUpdate() {
    const float now = Now();
    // Points are appended in time order, so the first one still young enough ends the expired run.
    const auto expired = std::find_if(points.begin(), points.end(),
                                      [&](const TrailPoint& p) { return now - p.birth <= time; });
    if (expired != points.begin()) {
        const bool cutMidStrip = expired != points.end() && !expired->startsStrip;
        points.erase(points.begin(), expired);
        // The cut removed this strip's first point, so the oldest survivor must take over the
        // start flag.
        if (cutMidStrip) points.front().startsStrip = true;
    }
    if (!emitting) {
        newStrip = true;
        return;
    }
    const Vec3 p = GetTransform().Position();
    const bool far = points.empty() || Math::Distance(points.back().position, p) >= minVertexDistance;
    if (newStrip || far) {
        points.push_back({p, now, newStrip || points.empty()});
        newStrip = false;
    }
    // Zero or less means no limit; otherwise the oldest points go first.
    if (maxPoints > 0 && static_cast<int>(points.size()) > maxPoints) {
        points.erase(points.begin(), points.begin() + (static_cast<int>(points.size()) - maxPoints));
        points.front().startsStrip = true;
    }
}

}  // namespace Engine

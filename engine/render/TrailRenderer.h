#pragma once
// A ribbon left behind a moving object: skid marks lie flat on the ground under a wheel, other trails face the
// camera. Points older than `time` seconds fade out and go; stopping emission ends the current strip, and the
// next start begins a new one, so marks of separate skids never join.
#include <vector>

#include "engine/core/Component.h"

namespace Engine {

struct TrailPoint {
    Vec3 position;
    float birth;
    bool startsStrip;
};

class TrailRenderer : public Behaviour {
public:
    float time = 5.0f;
    float width = 0.2f;
    Vec4 color{0.1f, 0.1f, 0.1f, 0.8f};
    bool emitting = true;
    float minVertexDistance = 0.1f;
    bool alignToGround = true;
    float groundOffset = 0.02f;  // lift above the surface so the mark does not flicker into it
    int maxPoints = 1000;

    void SetEmitting(bool value);
    bool IsEmitting() const { return emitting; }
    void Clear() { points.clear(); }
    const std::vector<TrailPoint>& Points() const { return points; }
    // Moment used for ages; the trail's own clock (game time).
    float Now() const;

    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

    int renderListSlot = -1;

private:
    std::vector<TrailPoint> points;
    bool newStrip = true;
};

}  // namespace Engine

#pragma once
// A polyline of constant width facing the camera (ropes, laser sights). Points are in world space, or in the
// object's space when useWorldSpace is false.
#include <vector>

#include "engine/core/Component.h"

namespace Engine {

class LineRenderer : public Behaviour {
public:
    std::vector<Vec3> positions;
    float width = 0.05f;
    Vec4 color{1.0f};
    bool useWorldSpace = true;

    int PositionCount() const { return static_cast<int>(positions.size()); }
    void SetPositionCount(int count);  // new points repeat the last one (or the origin)
    void SetPosition(int index, const Vec3& p);  // out of range: one log line, ignored
    Vec3 GetPosition(int index) const;
    void SetPositions(const std::vector<Vec3>& points) { positions = points; }
    // Points in world space, whatever the setting.
    std::vector<Vec3> WorldPositions() const;

    void OnEnable() override;
    void OnDisable() override;

    int renderListSlot = -1;
};

}  // namespace Engine

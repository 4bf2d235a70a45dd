#pragma once
// One camera's matrices for one frame, plus the frustum used for culling. View space follows the OpenGL habit
// (looking down -z) even though cameras look along their transform's +z; the flip lives in `view`.
#include <array>

#include "engine/core/Math.h"

namespace Engine {

struct CameraView {
    Mat4 view{1.0f};
    Mat4 projection{1.0f};
    Mat4 viewProjection{1.0f};
    Vec3 position{0.0f};
    Vec3 forward{0, 0, 1};
    Vec3 right{1, 0, 0};
    Vec3 up{0, 1, 0};
    float farClip = 1000.0f;
    bool orthographic = false;
    int cullingMask = -1;
    std::array<Vec4, 6> planes{};  // inward-facing: dot(xyz, p) + w >= 0 inside

    void ExtractPlanes();
    bool SphereVisible(const Vec3& centre, float radius) const;
};

}  // namespace Engine

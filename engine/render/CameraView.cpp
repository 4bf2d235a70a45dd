/*
 * Extracts the frustum planes from the combined matrix and tests spheres against them;
 * viewProjection must be set before ExtractPlanes.
 */
#include "engine/render/CameraView.h"

namespace Engine {

void CameraView::ExtractPlanes() {
    const Mat4 m = glm::transpose(viewProjection);  // rows of the clip transform as columns
    planes[0] = m[3] + m[0];
    planes[1] = m[3] - m[0];
    planes[2] = m[3] + m[1];
    planes[3] = m[3] - m[1];
    planes[4] = m[3] + m[2];
    planes[5] = m[3] - m[2];
    for (Vec4& p : planes) {
        // Unit normals make the plane result a true distance, which SphereVisible compares with a
        // radius.
        const float len = glm::length(Vec3(p));
        if (len > 0.0f) p /= len;
    }
}

bool CameraView::SphereVisible(const Vec3& centre, float radius) const {
    for (const Vec4& p : planes)
        if (glm::dot(Vec3(p), centre) + p.w < -radius) return false;
    return true;
}

}  // namespace Engine

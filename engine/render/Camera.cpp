/*
 * Turns a camera's transform and lens fields into matrices, and converts between world points and
 * pixels with them. Both conversions build a new view through MakeView on each call, so they
 * follow the current transform and need no earlier draw. Enabling and disabling keep the camera in
 * the RenderScene list that Main searches.
 */
#include "engine/render/Camera.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/World.h"
#include "engine/render/RenderScene.h"

namespace Engine {

Camera* Camera::Main(World& world) {
    Camera* found = nullptr;
    // The callback cannot end the loop, so the `!found` test is what keeps the first match.
    world.Slot<RenderScene>().cameras.ForEach([&](Camera& c) {
        if (!found && c.GetGameObject().CompareTag("MainCamera")) found = &c;
    });
    return found;
}

CameraView Camera::MakeView(float aspect) const {
    // Zero, negative, NaN and infinite ratios fall back to a square picture.
    if (!(aspect > 0.0f) || !std::isfinite(aspect)) aspect = 1.0f;
    const Transform& t = GetTransform();
    CameraView v;
    v.position = t.Position();
    const Quat q = t.Rotation();
    v.forward = q * Math::Forward;
    v.right = q * Math::Right;
    v.up = q * Math::Up;
    // Near stays above zero and far beyond near; the projection divides by their difference.
    const float nearClip = std::max(nearClipPlane, 1e-4f);
    v.farClip = std::max(farClipPlane, nearClip + 1e-3f);
    v.orthographic = orthographic;
    v.cullingMask = cullingMask;
    const Mat4 cameraToWorld = glm::translate(Mat4(1.0f), v.position) * glm::mat4_cast(q);
    // The mirror is applied after the inverse, so it flips view-space z and not world z.
    v.view = glm::scale(Mat4(1.0f), Vec3(1.0f, 1.0f, -1.0f)) * glm::inverse(cameraToWorld);
    if (orthographic) {
        // A negative size swaps left/right and top/bottom: the picture turned by half a circle.
        const float s = orthographicSize == 0.0f ? 1e-3f : orthographicSize;
        v.projection = glm::ortho(-s * aspect, s * aspect, -s, s, nearClip, v.farClip);
    } else {
        const float fov = std::clamp(fieldOfView, 1.0f, 179.0f) * Math::Deg2Rad;
        v.projection = glm::perspective(fov, aspect, nearClip, v.farClip);
    }
    v.viewProjection = v.projection * v.view;
    v.ExtractPlanes();
    return v;
}

Vec3 Camera::WorldToScreenPoint(const Vec3& world, int width, int height) const {
    const float w = static_cast<float>(std::max(width, 1)), h = static_cast<float>(std::max(height, 1));
    const CameraView v = MakeView(w / h);
    const Vec4 clip = v.viewProjection * Vec4(world, 1.0f);
    const float depth = glm::dot(world - v.position, v.forward);
    // In perspective, w is zero on the camera's own plane, where no pixel position exists; only
    // the depth is meaningful then.
    if (std::abs(clip.w) < 1e-6f) return {0.0f, 0.0f, depth};
    const Vec3 ndc = Vec3(clip) / clip.w;
    return {(ndc.x * 0.5f + 0.5f) * w, (ndc.y * 0.5f + 0.5f) * h, depth};
}

void Camera::ScreenPointToRay(const Vec2& pixel, int width, int height, Vec3& origin, Vec3& direction) const {
    const float w = static_cast<float>(std::max(width, 1)), h = static_cast<float>(std::max(height, 1));
    const CameraView v = MakeView(w / h);
    const Mat4 inv = glm::inverse(v.viewProjection);
    const float x = pixel.x / w * 2.0f - 1.0f, y = pixel.y / h * 2.0f - 1.0f;
    // Unprojecting the pixel at the near and far planes serves both projections. The ray starts on
    // the near plane, not at the camera's position.
    Vec4 a = inv * Vec4(x, y, -1.0f, 1.0f), b = inv * Vec4(x, y, 1.0f, 1.0f);
    a /= a.w;
    b /= b.w;
    origin = Vec3(a);
    direction = Math::Normalized(Vec3(b - a));
}

void Camera::OnEnable() { GetWorld().Slot<RenderScene>().cameras.Add(*this); }
void Camera::OnDisable() { GetWorld().Slot<RenderScene>().cameras.Remove(*this); }

}  // namespace Engine

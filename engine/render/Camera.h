#pragma once
// A camera looking along its transform's +z with +y up. The main camera is the one tagged "MainCamera" and draws
// to the window; a camera with a target size draws into its own texture instead (mini-map, big map), which a
// widget shows through TargetTexture(). A negative orthographic size turns the image by 180°.
// Cameras draw in ascending depth; texture cameras before window cameras.
#include "engine/core/Component.h"
#include "engine/render/CameraView.h"

namespace Engine {

class World;

class Camera : public Behaviour {
public:
    // Designer fields.
    float fieldOfView = 60.0f;  // vertical, degrees
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000.0f;
    bool orthographic = false;
    float orthographicSize = 5.0f;  // half the view height in metres
    float depth = 0.0f;
    Vec4 backgroundColor{0.19f, 0.30f, 0.47f, 1.0f};
    bool clearColor = true;  // false: draw over what earlier cameras drew (depth is still cleared)
    int targetWidth = 0;     // both > 0: render into a texture of that size
    int targetHeight = 0;
    int cullingMask = -1;    // layers drawn, bit per layer

    // The enabled camera tagged "MainCamera", or null.
    static Camera* Main(World& world);

    bool RendersToTexture() const { return targetWidth > 0 && targetHeight > 0; }
    // GL texture name of the target (0 before the first draw, in headless runs, or without a target). Its first
    // row is the bottom of the picture, as GL textures go: an image widget maps it with uv (0,1) to (1,0).
    unsigned TargetTexture() const { return targetTexture; }
    void SetTargetTexture(unsigned textureId) { targetTexture = textureId; }  // the renderer's business

    float FieldOfView() const { return fieldOfView; }
    void SetFieldOfView(float v) { fieldOfView = v; }
    float FarClipPlane() const { return farClipPlane; }
    void SetFarClipPlane(float v) { farClipPlane = v; }
    float OrthographicSize() const { return orthographicSize; }
    void SetOrthographicSize(float v) { orthographicSize = v; }

    // Aspect = width / height of what it draws into.
    CameraView MakeView(float aspect) const;
    // Pixel position (x from the left, y from the bottom) and z = depth in metres in front of the camera
    // (negative behind it) of a world point.
    Vec3 WorldToScreenPoint(const Vec3& world, int width, int height) const;
    // A ray from the camera through a pixel (same pixel convention); direction normalised.
    void ScreenPointToRay(const Vec2& pixel, int width, int height, Vec3& origin, Vec3& direction) const;

    void OnEnable() override;
    void OnDisable() override;

    int renderListSlot = -1;

private:
    unsigned targetTexture = 0;
};

}  // namespace Engine

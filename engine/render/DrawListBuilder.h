#pragma once
// Turns the render scene into one camera's draw list: culls meshes against the frustum and the camera's layers,
// picks their detail level and fills the per-batch instance arrays; builds camera-facing and ground-lying
// geometry for lines, trails, particles and decals. Pure CPU work, so it runs (and is measured) without GL.
#include "engine/render/CameraView.h"
#include "engine/render/DrawList.h"

namespace Engine {

struct RenderScene;
struct RenderSettings;

class DrawListBuilder {
public:
    static void Build(const RenderScene& scene, const RenderSettings& settings, const CameraView& camera,
                      DrawList& out);
    static void AddMeshes(const RenderScene& scene, const RenderSettings& settings, const CameraView& camera,
                          DrawList& out);
    static void AddEffects(const RenderScene& scene, const CameraView& camera, DrawList& out);
    // Radius about the origin of the unscaled built-in mesh.
    static float MeshRadius(MeshKind kind);

private:
    static void AddQuad(std::vector<EffectVertex>& out, const Vec3& a0, const Vec3& a1, const Vec3& b1,
                        const Vec3& b0, const Vec4& ca, const Vec4& cb, Vec2 uvMin, Vec2 uvMax);
    static void AddRibbonSegment(std::vector<EffectVertex>& out, const CameraView& camera, const Vec3& a,
                                 const Vec3& b, float width, const Vec4& ca, const Vec4& cb, const Vec3* groundUp);
};

}  // namespace Engine

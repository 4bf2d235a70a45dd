#pragma once
// The GL side of drawing: built-in mesh buffers, the two programs, the streamed instance and effect buffers and
// the off-screen targets of texture cameras. Needs a current GL 3.3 core context for every call.
#include <cstdint>
#include <map>
#include <utility>
#include <vector>

#include "engine/render/CameraView.h"
#include "engine/render/DrawList.h"
#include "engine/render/GlShader.h"

namespace Engine {

struct Lighting {
    Vec3 toLight{0.0f, 1.0f, 0.0f};
    Vec3 lightColor{1.0f};
    Vec3 ambient{0.3f};
    bool fog = false;
    Vec3 fogColor{0.5f};
    float fogStart = 50.0f;
    float fogEnd = 300.0f;
};

struct RenderTarget {
    unsigned framebuffer = 0;
    unsigned texture = 0;
    unsigned depth = 0;
    int width = 0;
    int height = 0;
};

class GlRenderer {
public:
    GlRenderer() = default;
    ~GlRenderer();
    GlRenderer(const GlRenderer&) = delete;
    GlRenderer& operator=(const GlRenderer&) = delete;

    bool Init();  // false and one log line when the programs cannot be built
    bool IsReady() const { return ready; }
    void Shutdown();

    // Return the number of draw calls issued; DrawMeshes adds the triangles drawn to `triangles` when given.
    int DrawMeshes(const DrawList& list, const CameraView& camera, const Lighting& lighting, int* triangles = nullptr);
    int DrawEffects(const std::vector<EffectVertex>& triangles, const CameraView& camera, const Lighting& lighting);
    // Unlit, unfogged primitives (debug lines, overlay text) with an arbitrary transform.
    void DrawPrimitives(const std::vector<EffectVertex>& vertices, unsigned mode, const Mat4& viewProjection,
                        bool depthTest);

    // The off-screen target of a texture camera (one per key), resized as needed; null (reported once per key)
    // when the size is beyond what the renderer accepts or the driver refuses it, until the size changes.
    const RenderTarget* Target(uint64_t key, int width, int height);
    void ReleaseTarget(uint64_t key);

private:
    struct GpuMesh {
        unsigned vao = 0, vbo = 0, ibo = 0;
        int indexCount = 0;
    };
    void BuildMeshes();
    void UploadEffects(const std::vector<EffectVertex>& vertices);
    void SetFog(GlShader& shader, const CameraView& camera, const Lighting& lighting);

    bool ready = false;
    GlShader meshShader;
    GlShader effectShader;
    GpuMesh meshes[MeshKindCount][MeshLodCount];
    unsigned instanceBuffer = 0;
    size_t instanceCapacity = 0;
    unsigned effectVao = 0, effectVbo = 0;
    size_t effectCapacity = 0;
    std::vector<InstanceData> staging;
    std::map<uint64_t, RenderTarget> targets;
    std::map<uint64_t, std::pair<int, int>> failedTargets;  // size reported once, skipped until it changes
    static constexpr int kMaxTargetSize = 4096;
};

}  // namespace Engine

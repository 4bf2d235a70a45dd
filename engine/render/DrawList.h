#pragma once
// What one camera draws this frame, built on the CPU and handed to GL as a whole: one instanced draw per batch
// (mesh and detail level, lit or unlit), then the alpha-blended effect triangles.
#include <array>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/MeshKind.h"

namespace Engine {

struct InstanceData {
    Mat4 model;
    Vec4 color;
};

struct MeshBatch {
    MeshKind mesh = MeshKind::Box;
    int lod = 0;
    bool unlit = false;
    std::vector<InstanceData> instances;
};

struct EffectVertex {
    Vec3 position;
    Vec4 color;
    // Shape in the effect shader: x < 0 solid (lines, trails); 0..1 a soft round particle; 2..3 a ragged decal.
    Vec2 uv;
};

struct DrawList {
    // Indexed by BatchIndex(mesh, lod, unlit); empty batches are skipped when drawing.
    std::array<MeshBatch, MeshKindCount * MeshLodCount * 2> batches;
    std::vector<EffectVertex> effects;  // triangles
    int meshesConsidered = 0;
    int meshesCulled = 0;

    static int BatchIndex(MeshKind mesh, int lod, bool unlit) {
        return (static_cast<int>(mesh) * MeshLodCount + lod) * 2 + (unlit ? 1 : 0);
    }
    void Reset();
    int InstanceCount() const;
    int BatchCount() const;  // non-empty
};

}  // namespace Engine

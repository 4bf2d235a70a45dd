#pragma once
// CPU geometry of the built-in meshes: interleaved position and normal, counter-clockwise triangles seen from
// outside (in the maths library's right-handed sense; the renderer accounts for its mirrored view).
#include <cstdint>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/MeshKind.h"

namespace Engine {

struct MeshData {
    std::vector<float> vertices;  // x y z nx ny nz per vertex
    std::vector<uint32_t> indices;
    float boundingRadius = 0.0f;  // about the local origin
    size_t VertexCount() const { return vertices.size() / 6; }
};

class MeshBuilder {
public:
    // lod 0 is the finest; out-of-range levels are clamped.
    static MeshData Build(MeshKind kind, int lod);

private:
    struct ProfilePoint {
        float radius, y, normalRadial, normalY;
    };
    static void AddVertex(MeshData& m, const Vec3& p, const Vec3& n);
    static void AddBox(MeshData& m);
    static void AddPlane(MeshData& m, float size);
    // Revolves a top-to-bottom profile about the y axis.
    static void AddLathe(MeshData& m, const std::vector<ProfilePoint>& profile, int segments);
    static void AddDisc(MeshData& m, float radius, float y, bool facingUp, int segments);
    static std::vector<ProfilePoint> Hemisphere(float radius, float centreY, bool top, int rings);
    static void Finish(MeshData& m);
};

}  // namespace Engine

#pragma once
// Triangle mesh and/or boxes given as data, meant for static city geometry. Scene data:
//   {"type": "MeshCollider", "vertices": [[x,y,z], ...], "triangles": [0, 1, 2, ...],
//    "boxes": [{"center": [..], "size": [..], "rotation": [x, y, z]}], "convex": false}
// On a body a mesh is used as its convex hull (set "convex" to say so and avoid the warning).
#include <memory>
#include <vector>

#include "engine/physics/Collider.h"

class btTriangleMesh;

namespace Engine {

template <class S>
class StructFields;

struct MeshBox {
    Vec3 center{0.0f};
    Vec3 size{1.0f};
    Quat rotation{1, 0, 0, 0};
    static void Describe(StructFields<MeshBox>& f);
};

class MeshCollider : public Collider {
public:
    MeshCollider();
    ~MeshCollider() override;
    void SetMesh(std::vector<Vec3> vertices, std::vector<int> triangles);
    void AddBox(const Vec3& center, const Vec3& size, const Quat& rotation = Math::Identity);
    void ClearBoxes();
    const std::vector<Vec3>& Vertices() const { return vertices; }
    const std::vector<int>& Triangles() const { return triangles; }
    const std::vector<MeshBox>& Boxes() const { return boxes; }
    bool IsConvex() const { return convex; }
    void SetConvex(bool value);
    static void RegisterType();

protected:
    std::unique_ptr<btCollisionShape> BuildShape(const Vec3& scale, Vec3& localOffset) const override;

private:
    std::vector<Vec3> vertices;
    std::vector<int> triangles;
    std::vector<MeshBox> boxes;
    bool convex = false;
    mutable std::unique_ptr<btTriangleMesh> meshData;  // kept alive for the shape built from it
    mutable std::unique_ptr<btTriangleMesh> oldMeshData;
};

}  // namespace Engine

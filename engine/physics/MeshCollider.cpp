/*
 * Turns stored triangles and boxes into one Bullet collision shape. SetMesh, AddBox, ClearBoxes
 * and SetConvex only change the data and then call ShapeChanged; the data is checked later, in
 * BuildShape. That method makes a hull or a triangle mesh, and wraps it in a compound when there
 * are boxes. It returns null when neither source yields a shape.
 */
#include "engine/physics/MeshCollider.h"

#include <btBulletDynamicsCommon.h>

#include <cmath>

#include "engine/core/Log.h"
#include "engine/data/Fields.h"
#include "engine/physics/BulletConvert.h"

namespace Engine {

using namespace PhysicsDetail;

namespace {

// A compound that owns its children (boxes and a mesh given as data).
class OwningCompound : public btCompoundShape {
public:
    OwningCompound() : btCompoundShape(true) {}
    // Bullet's compound stores plain pointers and does not delete its children, so the pointer is
    // handed over first and ownership is then kept in owned.
    void Add(const btTransform& t, std::unique_ptr<btCollisionShape> s) {
        addChildShape(t, s.get());
        owned.push_back(std::move(s));
    }
    std::vector<std::unique_ptr<btCollisionShape>> owned;
};

}  // namespace

void MeshBox::Describe(StructFields<MeshBox>& f) {
    f.Field("center", &MeshBox::center).Field("size", &MeshBox::size).Field("rotation", &MeshBox::rotation);
}

// Defined here because the header only forward-declares btTriangleMesh, and destroying the
// unique_ptr members needs the full type.
MeshCollider::MeshCollider() = default;
MeshCollider::~MeshCollider() = default;

void MeshCollider::SetMesh(std::vector<Vec3> v, std::vector<int> t) {
    vertices = std::move(v);
    triangles = std::move(t);
    ShapeChanged();
}

void MeshCollider::AddBox(const Vec3& center, const Vec3& size, const Quat& rotation) {
    boxes.push_back(MeshBox{center, size, rotation});
    ShapeChanged();
}

void MeshCollider::ClearBoxes() {
    boxes.clear();
    ShapeChanged();
}

void MeshCollider::SetConvex(bool value) {
    convex = value;
    ShapeChanged();
}

std::unique_ptr<btCollisionShape> MeshCollider::BuildShape(const Vec3& scale, Vec3& localOffset) const {
    localOffset = Vec3(0.0f);
    std::unique_ptr<btCollisionShape> mesh;
    if (!triangles.empty()) {
        if (triangles.size() % 3 != 0)
            Log::Error("MeshCollider on '" + Name() + "': the triangle list has " + std::to_string(triangles.size()) +
                       " indices, not a multiple of 3; the rest is ignored.");
        if (convex) {
            auto hull = std::make_unique<btConvexHullShape>();
            // The hull takes the whole vertex list, including vertices no triangle uses; false
            // postpones the bounds update to the single recalcLocalAabb below.
            for (const Vec3& v : vertices) hull->addPoint(ToBt(v * scale), false);
            hull->recalcLocalAabb();
            mesh = std::move(hull);
        } else {
            // The Bullet mesh shape points into meshData without copying it, so the previous data
            // stays alive for one more mesh build while the old shape may still be in use.
            oldMeshData = std::move(meshData);
            meshData = std::make_unique<btTriangleMesh>(true, false);
            int bad = 0;
            const int n = static_cast<int>(vertices.size());
            // Stops at the last full triple: 7 indices give triangles at 0 and 3, and index 6 is
            // dropped.
            for (size_t i = 0; i + 2 < triangles.size(); i += 3) {
                int a = triangles[i], b = triangles[i + 1], c = triangles[i + 2];
                if (a < 0 || b < 0 || c < 0 || a >= n || b >= n || c >= n) {
                    ++bad;
                    continue;
                }
                meshData->addTriangle(ToBt(vertices[a] * scale), ToBt(vertices[b] * scale), ToBt(vertices[c] * scale),
                                      false);
            }
            if (bad > 0)
                Log::Error("MeshCollider on '" + Name() + "': " + std::to_string(bad) +
                           " triangles refer to missing vertices and are skipped.");
            if (meshData->getNumTriangles() > 0) mesh = std::make_unique<btBvhTriangleMeshShape>(meshData.get(), true);
        }
    }
    if (boxes.empty()) return mesh;
    auto compound = std::make_unique<OwningCompound>();
    if (mesh) compound->Add(btTransform::getIdentity(), std::move(mesh));
    for (const MeshBox& b : boxes) {
        // abs copes with mirrored scales and the minimum keeps flat boxes solid: size (2, 0, 4) at
        // scale (1, 1, -1) gives half extents (1, 0.001, 2).
        Vec3 half = glm::max(glm::abs(b.size * scale) * 0.5f, Vec3(0.001f));
        auto box = std::make_unique<btBoxShape>(ToBt(half));
        // The margin lies inside the box, so it must stay below the thinnest half extent: 0.02
        // gives 0.01 instead of 0.04.
        box->setMargin(std::min(0.04f, 0.5f * std::min({half.x, half.y, half.z})));
        compound->Add(ToBt(b.center * scale, b.rotation), std::move(box));
    }
    return compound;
}

void MeshCollider::RegisterType() {
    TypeRegistry::Instance()
        .Register<MeshCollider>("MeshCollider")
        .Base<Collider>()
        .Field("vertices", &MeshCollider::vertices)
        .Field("triangles", &MeshCollider::triangles)
        .Field("boxes", &MeshCollider::boxes)
        .Field("convex", &MeshCollider::convex);
}

}  // namespace Engine

/*
 * Builds a Bullet sphere from a centre and radius under the object's scale; the setters store a
 * value, then report it through ShapeChanged().
 */
#include "engine/physics/SphereCollider.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <cmath>

#include "engine/data/Fields.h"

namespace Engine {

void SphereCollider::SetCenter(const Vec3& value) {
    center = value;
    ShapeChanged();
}
void SphereCollider::SetRadius(float value) {
    radius = std::fabs(value);
    ShapeChanged();
}

std::unique_ptr<btCollisionShape> SphereCollider::BuildShape(const Vec3& scale, Vec3& localOffset) const {
    Vec3 s = glm::abs(scale);
    // A sphere cannot stretch, so the largest axis wins: radius 0.5 at scale (1, -3, 2) gives 1.5.
    float r = std::max(0.001f, radius * std::max({s.x, s.y, s.z}));
    // Keeps the scale's sign, so mirroring also mirrors the centre.
    localOffset = center * scale;
    return std::make_unique<btSphereShape>(r);
}

void SphereCollider::RegisterType() {
    TypeRegistry::Instance()
        .Register<SphereCollider>("SphereCollider")
        .Base<Collider>()
        .Field("center", &SphereCollider::center)
        .Field("radius", &SphereCollider::radius);
}

}  // namespace Engine

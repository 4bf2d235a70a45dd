/*
 * Turns a centre and full edge lengths into a Bullet box. Each setter stores its value and then
 * calls ShapeChanged, which has a collider already in the simulation rebuilt.
 */
#include "engine/physics/BoxCollider.h"

#include <btBulletDynamicsCommon.h>

#include <cmath>

#include "engine/data/Fields.h"
#include "engine/physics/BulletConvert.h"

namespace Engine {

void BoxCollider::SetCenter(const Vec3& value) {
    center = value;
    ShapeChanged();
}
void BoxCollider::SetSize(const Vec3& value) {
    size = glm::abs(value);
    ShapeChanged();
}

std::unique_ptr<btCollisionShape> BoxCollider::BuildShape(const Vec3& scale, Vec3& localOffset) const {
    // Bullet takes half extents: size 2 at scale -3 gives 3. The 0.001 floor keeps a zero size or
    // scale from making a box with no thickness.
    Vec3 half = glm::max(glm::abs(size * scale) * 0.5f, Vec3(0.001f));
    localOffset = center * scale;
    auto shape = std::make_unique<btBoxShape>(PhysicsDetail::ToBt(half));
    // Keep the margin inside small boxes so they do not look rounded.
    shape->setMargin(std::min(0.04f, 0.5f * std::min({half.x, half.y, half.z})));
    return shape;
}

void BoxCollider::RegisterType() {
    TypeRegistry::Instance()
        .Register<BoxCollider>("BoxCollider")
        .Base<Collider>()
        .Field("center", &BoxCollider::center)
        .Field("size", &BoxCollider::size);
}

}  // namespace Engine

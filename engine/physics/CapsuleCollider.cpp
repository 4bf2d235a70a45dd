/*
 * Builds a Bullet capsule along one local axis from a radius and a full height. The setters store
 * the value and call ShapeChanged, so a capsule in the simulation is rebuilt; a rejected direction
 * changes nothing.
 */
#include "engine/physics/CapsuleCollider.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/data/Fields.h"

namespace Engine {

void CapsuleCollider::SetCenter(const Vec3& value) {
    center = value;
    ShapeChanged();
}
void CapsuleCollider::SetRadius(float value) {
    radius = std::fabs(value);
    ShapeChanged();
}
void CapsuleCollider::SetHeight(float value) {
    height = std::fabs(value);
    ShapeChanged();
}
void CapsuleCollider::SetDirection(int axis) {
    if (axis < 0 || axis > 2) {
        Log::Error("CapsuleCollider on '" + Name() + "': direction must be 0, 1 or 2, got " + std::to_string(axis) + ".");
        return;
    }
    direction = axis;
    ShapeChanged();
}

std::unique_ptr<btCollisionShape> CapsuleCollider::BuildShape(const Vec3& scale, Vec3& localOffset) const {
    Vec3 s = glm::abs(scale);
    // The field is also registered by name, so a value that never went through SetDirection falls
    // back to y here instead of indexing outside the vector.
    int axis = direction < 0 || direction > 2 ? 1 : direction;
    float along = s[axis];
    // The cross-section has to stay round, so of two uneven scales the larger one sets the radius.
    float across = std::max(s[(axis + 1) % 3], s[(axis + 2) % 3]);
    float r = std::max(0.001f, radius * across);
    float h = std::max(2.0f * r, height * along);
    // Bullet wants the length without the caps: radius 0.5 and height 2 at scale 1 give 1. Height
    // 0.5 is first raised to 1, which leaves 0, a sphere.
    float cylinder = h - 2.0f * r;
    localOffset = center * scale;
    switch (axis) {
        case 0: return std::make_unique<btCapsuleShapeX>(r, cylinder);
        case 2: return std::make_unique<btCapsuleShapeZ>(r, cylinder);
        default: return std::make_unique<btCapsuleShape>(r, cylinder);
    }
}

void CapsuleCollider::RegisterType() {
    TypeRegistry::Instance()
        .Register<CapsuleCollider>("CapsuleCollider")
        .Base<Collider>()
        .Field("center", &CapsuleCollider::center)
        .Field("radius", &CapsuleCollider::radius)
        .Field("height", &CapsuleCollider::height)
        .Field("direction", &CapsuleCollider::direction);
}

}  // namespace Engine

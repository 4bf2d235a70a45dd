#pragma once
#include "engine/physics/Collider.h"

namespace Engine {

// The radius follows the largest axis of the world scale.
class SphereCollider : public Collider {
public:
    const Vec3& Center() const { return center; }
    float Radius() const { return radius; }
    void SetCenter(const Vec3& value);
    void SetRadius(float value);
    static void RegisterType();

protected:
    std::unique_ptr<btCollisionShape> BuildShape(const Vec3& scale, Vec3& localOffset) const override;

private:
    Vec3 center{0.0f};
    float radius = 0.5f;
};

}  // namespace Engine

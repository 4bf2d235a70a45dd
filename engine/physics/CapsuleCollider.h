#pragma once
#include "engine/physics/Collider.h"

namespace Engine {

// Height is the full length including both caps (never below twice the radius); direction 0 = x, 1 = y, 2 = z.
class CapsuleCollider : public Collider {
public:
    const Vec3& Center() const { return center; }
    float Radius() const { return radius; }
    float Height() const { return height; }
    int Direction() const { return direction; }
    void SetCenter(const Vec3& value);
    void SetRadius(float value);
    void SetHeight(float value);
    void SetDirection(int axis);
    static void RegisterType();

protected:
    std::unique_ptr<btCollisionShape> BuildShape(const Vec3& scale, Vec3& localOffset) const override;

private:
    Vec3 center{0.0f};
    float radius = 0.5f;
    float height = 2.0f;
    int direction = 1;
};

}  // namespace Engine

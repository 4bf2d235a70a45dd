/*
 * Describes a box collider whose centre and size are stored unscaled; the world scale comes in
 * only when the shape is built.
 */
#pragma once
#include "engine/physics/Collider.h"

namespace Engine {

class BoxCollider : public Collider {
public:
    const Vec3& Center() const { return center; }
    const Vec3& Size() const { return size; }
    void SetCenter(const Vec3& value);
    void SetSize(const Vec3& value);
    static void RegisterType();

protected:
    std::unique_ptr<btCollisionShape> BuildShape(const Vec3& scale, Vec3& localOffset) const override;

private:
    Vec3 center{0.0f};
    Vec3 size{1.0f};
};

}  // namespace Engine

#pragma once
// What OnCollisionEnter/Stay/Exit receive. Everything is seen from the receiving side: `collider` is the other
// collider, `rigidbody` its body (empty for static geometry), `transform` the body's transform (or the collider's
// when there is no body). Exit carries no contacts and zero impulse.
#include <vector>

#include "engine/physics/PhysicsTypes.h"

namespace Engine {

class GameObject;

struct Collision {
    Ref<Collider> collider;
    Ref<Rigidbody> rigidbody;
    Ref<Transform> transform;
    Ref<Collider> thisCollider;
    std::vector<ContactPoint> contacts;
    // The other side's velocity minus this side's, both taken before the step (what the hit felt like).
    Vec3 relativeVelocity{0.0f};
    // Sum of the contact impulses of the step applied to this side, N·s.
    Vec3 impulse{0.0f};

    GameObject* gameObject() const;
    Collider* GetCollider() const { return collider.Get(); }
};

}  // namespace Engine

#pragma once
// Base of every collider. A collider belongs to the body of its nearest ancestor (itself included) that has an
// enabled Rigidbody; colliders of one body form one compound shape. Without a body the collider is static.
// Enabling and disabling (SetEnabled, or the object's active flag) adds and removes it; disabling or destroying a
// collider delivers the exit callbacks of every contact it had, at once.
//
// Contact callbacks go to every Behaviour on the collider's object and, when the body sits on another object, on
// the body's object too. They also reach disabled behaviours (so that a script can switch itself on in
// response to a contact), but never behaviours on inactive objects. Only the callbacks a behaviour's type
// overrides are called, and a pair that no behaviour on either side listens to is not tracked at all. So a
// listener that arrives while two colliders already touch hears the pair begin (Enter) at the next step, unless
// the other side was listening already: then the pair is under way and it hears Stay.
//
// Trigger contacts: OnTriggerEnter/Stay/Exit(other) name only the other collider. A receiver that hears several of
// its own colliders (a character's body collider and the triggers on its children all report to the body's
// object) tells them apart with OnTriggerContact(phase, own, other): `own` is the receiver's collider that took
// part, that is the trigger itself when its own trigger was touched, or its solid collider when that is inside
// another's trigger. Both forms see the same contacts; the default OnTriggerContact calls the one-collider form.
// Solid contacts carry the same in Collision::thisCollider.
#include <memory>

#include "engine/core/Component.h"
#include "engine/physics/PhysicsTypes.h"

class btCollisionShape;
class btCollisionObject;

namespace Engine {

class Rigidbody;
class PhysicsWorld;

namespace PhysicsDetail {
// What a Bullet collision object stands for: one collider (static or trigger) or one body (compound).
struct Proxy {
    Collider* collider = nullptr;
    Rigidbody* body = nullptr;
    int layer = 0;
};
}  // namespace PhysicsDetail

class Collider : public Behaviour {
public:
    Collider();
    ~Collider() override;

    bool IsTrigger() const { return isTrigger; }
    void SetTrigger(bool trigger);
    float Friction() const { return friction; }
    void SetFriction(float value);
    float Bounciness() const { return bounciness; }
    void SetBounciness(float value);

    // The body this collider is part of, or nullptr for static geometry.
    Rigidbody* AttachedRigidbody() const;
    // World-space box around the collider (empty box at the transform while not in the simulation).
    Bounds GetBounds() const;
    // True while it takes part in the simulation (enabled, active, and the world has physics).
    bool IsInSimulation() const { return registered && (shape || IsWheel()); }

    void OnEnable() override;
    void OnDisable() override;

    // Wheel colliders take no part in contacts and queries.
    virtual bool IsWheel() const { return false; }

    static void RegisterType();

protected:
    // The shape for the given world scale, centre offset included in `localOffset`; nullptr for none.
    virtual std::unique_ptr<btCollisionShape> BuildShape(const Vec3& scale, Vec3& localOffset) const = 0;
    // Call after changing a shape parameter at run time.
    void ShapeChanged();

private:
    friend class PhysicsWorld;
    friend class Rigidbody;
    friend class ContactTracker;
    friend class WheelCollider;

    bool isTrigger = false;
    float friction = 0.6f;
    float bounciness = 0.0f;

    // Simulation state, owned by the physics world.
    bool registered = false;
    std::unique_ptr<btCollisionShape> shape;
    std::unique_ptr<btCollisionObject> object;  // static or trigger colliders
    PhysicsDetail::Proxy proxy;
    Ref<Rigidbody> body;       // set while it is a solid part of a body's compound
    Ref<Rigidbody> ownerBody;  // nearest body (also for triggers on a body)
    mutable uint64_t physicsId = 0;  // stable per-world id: pair keys and ignore lists
    uint64_t registrationOrder = 0;  // when it was last added to the simulation
    size_t colliderSlot = static_cast<size_t>(-1);
    size_t standaloneSlot = static_cast<size_t>(-1);
    Vec3 shapeOffset{0.0f};    // centre in the collider's rotated frame, scaled
    Vec3 builtScale{1.0f};
    Mat4 syncedWorld{0.0f};
    Mat4 childLocal{1.0f};     // pose relative to the body (compound children)
};

}  // namespace Engine

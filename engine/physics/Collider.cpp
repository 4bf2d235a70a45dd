/*
 * Ties a collider component to the physics world: enabling adds it and disabling removes it.
 * Setters store their value at any time but pass it on only while the collider is registered.
 * Shape and trigger changes cause a rebuild, while friction and bounciness need just a refresh of
 * flags.
 */
#include "engine/physics/Collider.h"

#include <btBulletDynamicsCommon.h>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/data/Fields.h"
#include "engine/physics/BulletConvert.h"
#include "engine/physics/Collision.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

namespace Engine {

using namespace PhysicsDetail;

GameObject* Collision::gameObject() const {
    Collider* c = collider.Get();
    return c ? &c->GetGameObject() : nullptr;
}

Collider::Collider() = default;
// Defined here because the unique_ptr members need the complete Bullet types to delete them, and
// the header only forward declares those.
Collider::~Collider() = default;

void Collider::OnEnable() {
    PhysicsWorld* sys = GetWorld().GetSystem<PhysicsWorld>();
    if (!sys) {
        Log::Error(TypeName() + " on '" + Name() + "': this world has no physics; the collider is ignored.");
        return;
    }
    sys->AddCollider(*this);
}

void Collider::OnDisable() {
    // Stays false when OnEnable found no physics, so there is nothing to remove.
    if (!registered) return;
    if (PhysicsWorld* sys = GetWorld().GetSystem<PhysicsWorld>()) sys->RemoveCollider(*this);
}

void Collider::ShapeChanged() {
    if (!registered) return;
    if (PhysicsWorld* sys = GetWorld().GetSystem<PhysicsWorld>()) sys->RebuildCollider(*this);
}

void Collider::SetTrigger(bool trigger) {
    // Setting the same value again must not cost a rebuild.
    if (isTrigger == trigger) return;
    isTrigger = trigger;
    ShapeChanged();
}

void Collider::SetFriction(float value) {
    friction = value < 0.0f ? 0.0f : value;
    if (registered)
        if (PhysicsWorld* sys = GetWorld().GetSystem<PhysicsWorld>()) sys->RefreshColliderFlags(*this);
}

void Collider::SetBounciness(float value) {
    bounciness = value < 0.0f ? 0.0f : (value > 1.0f ? 1.0f : value);
    if (registered)
        if (PhysicsWorld* sys = GetWorld().GetSystem<PhysicsWorld>()) sys->RefreshColliderFlags(*this);
}

Rigidbody* Collider::AttachedRigidbody() const { return ownerBody.Get(); }

Bounds Collider::GetBounds() const {
    Bounds b;
    Vec3 p = GetTransform().Position();
    b.min = b.max = p;
    if (!registered || !shape) return b;
    // Scale is left out of the pose because BuildShape has already worked it into the shape and
    // its offset.
    btTransform pose = ToBt(p, GetTransform().Rotation()) * btTransform(btQuaternion::getIdentity(), ToBt(shapeOffset));
    btVector3 mn, mx;
    shape->getAabb(pose, mn, mx);
    // Bullet pads shapes by their collision margin; report the geometric box.
    btScalar margin = shape->getMargin();
    // For these two the margin is the radius itself, a real part of the size. Taking it off would
    // shrink a sphere of radius 0.5 to a point.
    if (shape->getShapeType() == SPHERE_SHAPE_PROXYTYPE || shape->getShapeType() == CAPSULE_SHAPE_PROXYTYPE) margin = 0;
    b.min = ToGlm(mn) + Vec3(margin);
    b.max = ToGlm(mx) - Vec3(margin);
    return b;
}

void Collider::RegisterType() {
    TypeRegistry::Instance()
        .Register<Collider>("Collider")
        .Base<Behaviour>()
        .Abstract()
        .Field("isTrigger", &Collider::isTrigger)
        .Field("friction", &Collider::friction)
        .Field("bounciness", &Collider::bounciness);
}

}  // namespace Engine

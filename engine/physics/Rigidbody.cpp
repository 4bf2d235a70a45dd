/*
 * Keeps a body's settings and passes them to a Bullet body that exists only while the physics
 * world simulates it. Methods test `bt` first: without it velocities go to the start fields and
 * forces are dropped. Bullet's frame sits at the centre of mass, not at the transform's origin, so
 * poses are converted with `comOffset`. Bullet lets resting bodies sleep, so calls that change a
 * body's motion wake it through Activate().
 */
#include "engine/physics/Rigidbody.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/BulletConvert.h"
#include "engine/physics/PhysicsWorld.h"

namespace Engine {

using namespace PhysicsDetail;

Rigidbody::Rigidbody() = default;
// Defined here because the header only forward-declares the Bullet types that the unique_ptr
// members must delete.
Rigidbody::~Rigidbody() = default;

PhysicsWorld* Rigidbody::System() const { return GetWorld().GetSystem<PhysicsWorld>(); }

void Rigidbody::OnEnable() {
    PhysicsWorld* sys = System();
    if (!sys) {
        Log::Error("Rigidbody on '" + Name() + "': this world has no physics; the body is not simulated.");
        return;
    }
    sys->AddBody(*this);
}

void Rigidbody::OnDisable() {
    if (!bt) return;
    // Read before RemoveBody, while the Bullet body still holds the live values; afterwards
    // Velocity() answers from these fields.
    startVelocity = Velocity();
    startAngularVelocity = AngularVelocity();
    if (PhysicsWorld* sys = System()) sys->RemoveBody(*this);
}

void Rigidbody::Activate() {
    if (bt && !isKinematic) bt->activate(true);
}

// Finds the centre of mass, moves the frame onto it, then sets mass and inertia. Inertia is taken
// about the frame's origin, so the children must be shifted first.
void Rigidbody::ApplyMassProperties() {
    if (!bt || !compound) return;
    massDirty = false;
    Vec3 newCom = customCenterOfMass ? centerOfMass : Vec3(0.0f);
    if (!customCenterOfMass && !parts.empty()) {
        // Volume-weighted centre of the solid parts.
        Vec3 sum(0.0f);
        float total = 0.0f;
        for (int i = 0; i < compound->getNumChildShapes(); ++i) {
            btVector3 mn, mx;
            compound->getChildShape(i)->getAabb(btTransform::getIdentity(), mn, mx);
            btVector3 e = mx - mn;
            // Bounding box volume serves as the weight, so a sphere of radius 1 counts as 8. The
            // floor keeps flat shapes from weighing nothing. Volumes 1 at x = 0 and 3 at x = 4 put
            // the centre at x = 3.
            float v = std::max(1e-6f, e.x() * e.y() * e.z());
            // Child transforms are relative to the current centre of mass; adding comOffset brings
            // them back to the body frame.
            Vec3 centre = ToGlm(compound->getChildTransform(i) * ((mn + mx) * 0.5f)) + comOffset;
            sum += centre * v;
            total += v;
        }
        if (total > 0.0f) newCom = sum / total;
    }
    if (newCom != comOffset) {
        // Children and pose move by opposite amounts, so the shapes stay put in the world: raising
        // the centre by 1 lowers the children by 1 and lifts the pose by 1.
        btVector3 shift = ToBt(comOffset - newCom);
        for (int i = 0; i < compound->getNumChildShapes(); ++i) {
            btTransform ct = compound->getChildTransform(i);
            ct.setOrigin(ct.getOrigin() + shift);
            // False puts off the bounds update, which recalculateLocalAabb() below does once for
            // all children.
            compound->updateChildTransform(i, ct, false);
        }
        btTransform pose = bt->getWorldTransform();
        pose.setOrigin(pose.getOrigin() + pose.getBasis() * ToBt(newCom - comOffset));
        bt->setWorldTransform(pose);
        bt->setInterpolationWorldTransform(pose);
        comOffset = newCom;
    }
    compound->recalculateLocalAabb();
    if (isKinematic) {
        // Zero mass means infinite mass to Bullet, so contacts cannot push a kinematic body.
        bt->setMassProps(0.0f, btVector3(0, 0, 0));
    } else {
        // The mass field can be loaded without passing SetMass, hence the floor.
        float m = std::max(mass, 1e-4f);
        btVector3 inertia(0, 0, 0);
        if (parts.empty()) inertia = btVector3(1, 1, 1) * (0.1f * m);
        else if (directShape && parts[0] && parts[0]->shape) parts[0]->shape->calculateLocalInertia(m, inertia);
        else compound->calculateLocalInertia(m, inertia);
        bt->setMassProps(m, inertia);
    }
    ApplyFactors();
    // The world-space inertia is derived from the values just set and would otherwise stay stale
    // for torques applied before the next step.
    bt->updateInertiaTensor();
}

void Rigidbody::ApplyFactors() {
    if (!bt) return;
    auto f = [&](int flag) { return (constraints & flag) ? 0.0f : 1.0f; };
    bt->setLinearFactor(btVector3(f(FreezePositionX), f(FreezePositionY), f(FreezePositionZ)));
    bt->setAngularFactor(btVector3(f(FreezeRotationX), f(FreezeRotationY), f(FreezeRotationZ)));
}

// Bullet multiplies velocity by (1 - damping)^step, so the wanted factor 1 / (1 + d * step) is
// raised to 1 / step first. Drag 1 at step 0.02 gives 0.980 a step and a Bullet damping of about
// 0.628. The step must be above 0.
void Rigidbody::ApplyDamping(float step) {
    dampingStep = step;
    if (!bt) return;
    auto toBullet = [step](float d) {
        if (d <= 0.0f) return 0.0f;
        float perStep = 1.0f / (1.0f + d * step);
        return std::clamp(1.0f - std::pow(perStep, 1.0f / step), 0.0f, 1.0f);
    };
    bt->setDamping(toBullet(drag), toBullet(angularDrag));
}

Vec3 Rigidbody::Velocity() const { return bt ? ToGlm(bt->getLinearVelocity()) : startVelocity; }
// With a Bullet body, kinematic bodies ignore the call and frozen axes are zeroed. A zero velocity
// does not wake a sleeping body.
void Rigidbody::SetVelocity(const Vec3& v) {
    if (!bt) {
        startVelocity = v;
        return;
    }
    if (isKinematic) return;
    bt->setLinearVelocity(ToBt(v) * bt->getLinearFactor());
    if (v != Vec3(0.0f)) Activate();
}
Vec3 Rigidbody::AngularVelocity() const { return bt ? ToGlm(bt->getAngularVelocity()) : startAngularVelocity; }
void Rigidbody::SetAngularVelocity(const Vec3& w) {
    if (!bt) {
        startAngularVelocity = w;
        return;
    }
    if (isKinematic) return;
    bt->setAngularVelocity(ToBt(w) * bt->getAngularFactor());
    if (w != Vec3(0.0f)) Activate();
}
// Adds the spin around the centre of mass: at 2 rad/s a point 3 m from the axis gains 6 m/s.
Vec3 Rigidbody::GetPointVelocity(const Vec3& p) const {
    if (!bt) return startVelocity;
    return ToGlm(bt->getVelocityInLocalPoint(ToBt(p) - bt->getCenterOfMassPosition()));
}
float Rigidbody::Speed() const { return glm::length(Velocity()); }

void Rigidbody::SetMass(float kg) {
    // Written as a negation so that NaN is refused too.
    if (!(kg > 0.0f)) {
        Log::Error("Rigidbody on '" + Name() + "': mass must be above 0, got " + std::to_string(kg) + ".");
        return;
    }
    mass = kg;
    if (bt) ApplyMassProperties();
}
void Rigidbody::SetDrag(float value) {
    drag = std::max(0.0f, value);
    // No real step length equals -1, so this marks the damping as out of date; converting it needs
    // the step length, which is not known here.
    dampingStep = -1.0f;
}
void Rigidbody::SetAngularDrag(float value) {
    angularDrag = std::max(0.0f, value);
    dampingStep = -1.0f;
}
void Rigidbody::SetUseGravity(bool value) {
    useGravity = value;
    if (bt) {
        PhysicsWorld* sys = System();
        bt->setGravity(value && sys ? ToBt(sys->Gravity()) : btVector3(0, 0, 0));
        Activate();
    }
}
void Rigidbody::SetKinematic(bool value) {
    if (isKinematic == value) return;
    isKinematic = value;
    if (bt)
        if (PhysicsWorld* sys = System()) sys->ReinsertBody(*this);
}
void Rigidbody::SetConstraints(int flags) {
    constraints = flags & FreezeAll;
    ApplyFactors();
    if (bt) {
        // The factors only filter later pushes, so speed already present on a newly frozen axis
        // must be removed: (3, 0, 2) with X frozen becomes (0, 0, 2).
        bt->setLinearVelocity(bt->getLinearVelocity() * bt->getLinearFactor());
        bt->setAngularVelocity(bt->getAngularVelocity() * bt->getAngularFactor());
        Activate();
    }
}
void Rigidbody::SetMaxAngularVelocity(float value) { maxAngularVelocity = std::max(0.0f, value); }
void Rigidbody::SetContinuousCollision(bool value) {
    continuousCollision = value;
    if (bt)
        if (PhysicsWorld* sys = System()) sys->ReinsertBody(*this);
}

Vec3 Rigidbody::CenterOfMass() const { return bt ? comOffset : centerOfMass; }
void Rigidbody::SetCenterOfMass(const Vec3& local) {
    customCenterOfMass = true;
    centerOfMass = local;
    // Stays set while there is no Bullet body; ApplyMassProperties clears it.
    massDirty = true;
    if (bt) ApplyMassProperties();
}
void Rigidbody::ResetCenterOfMass() {
    customCenterOfMass = false;
    massDirty = true;
    if (bt) ApplyMassProperties();
}
Vec3 Rigidbody::WorldCenterOfMass() const {
    if (bt) return ToGlm(bt->getCenterOfMassPosition());
    return GetTransform().TransformPoint(centerOfMass);
}

Vec3 Rigidbody::Position() const { return GetTransform().Position(); }
Quat Rigidbody::Rotation() const { return GetTransform().Rotation(); }

void Rigidbody::SetPosition(const Vec3& p) {
    Transform& t = GetTransform();
    t.SetPosition(p);
    if (!bt) return;
    btTransform pose = ToBt(t.Position(), t.Rotation());
    // The offset turns with the body. With comOffset (0, 1, 0), position (5, 0, 0) and no
    // rotation, Bullet's origin is (5, 1, 0).
    pose.setOrigin(pose * ToBt(comOffset));
    bt->setWorldTransform(pose);
    bt->setInterpolationWorldTransform(pose);
    // Records the transform pose that the Bullet body now matches.
    writtenPosition = t.Position();
    writtenRotation = t.Rotation();
    Activate();
}
void Rigidbody::SetRotation(const Quat& q) {
    Transform& t = GetTransform();
    t.SetRotation(q);
    // Turning about the transform's origin also swings the centre of mass, so the whole Bullet
    // pose is rebuilt.
    SetPosition(t.Position());
}
void Rigidbody::MovePosition(const Vec3& p) {
    if (isKinematic && bt) {
        // The first call of a move fills in the other half from the current pose; a later
        // MoveRotation then keeps this position target.
        if (!hasKinematicTarget) kinematicRotation = GetTransform().Rotation();
        kinematicPosition = p;
        hasKinematicTarget = true;
        return;
    }
    SetPosition(p);
}
void Rigidbody::MoveRotation(const Quat& q) {
    if (isKinematic && bt) {
        if (!hasKinematicTarget) kinematicPosition = GetTransform().Position();
        kinematicRotation = q;
        hasKinematicTarget = true;
        return;
    }
    SetRotation(q);
}

bool Rigidbody::IsSleeping() const { return bt && !isKinematic && bt->getActivationState() == ISLAND_SLEEPING; }
void Rigidbody::Sleep() {
    if (!bt || isKinematic) return;
    // Cleared so that the body does not resume its old motion when woken.
    bt->setLinearVelocity(bt->getLinearVelocity() * 0.0f);
    bt->setAngularVelocity(btVector3(0, 0, 0));
    bt->setActivationState(ISLAND_SLEEPING);
}
void Rigidbody::WakeUp() { Activate(); }

// Forces build up until the step, impulses act at once. For 2 kg and a 0.02 s step, a value of 10
// adds 0.1 m/s as Force, 0.2 as Acceleration, 5 as Impulse and 10 as VelocityChange.
void Rigidbody::AddForce(const Vec3& force, ForceMode mode) {
    if (!bt || isKinematic) return;
    btVector3 f = ToBt(force);
    switch (mode) {
        case ForceMode::Force: bt->applyCentralForce(f); break;
        case ForceMode::Acceleration: bt->applyCentralForce(f * mass); break;
        case ForceMode::Impulse: bt->applyCentralImpulse(f); break;
        // Setting the velocity directly skips Bullet's own axis factors, so they are applied by
        // hand.
        case ForceMode::VelocityChange: bt->setLinearVelocity(bt->getLinearVelocity() + f * bt->getLinearFactor()); break;
    }
    Activate();
}
void Rigidbody::AddRelativeForce(const Vec3& localForce, ForceMode mode) {
    AddForce(GetTransform().Rotation() * localForce, mode);
}
void Rigidbody::AddForceAtPosition(const Vec3& force, const Vec3& worldPoint, ForceMode mode) {
    if (!bt || isKinematic) return;
    btVector3 rel = ToBt(worldPoint) - bt->getCenterOfMassPosition();
    btVector3 f = ToBt(force);
    switch (mode) {
        case ForceMode::Force: bt->applyForce(f, rel); break;
        case ForceMode::Acceleration: bt->applyForce(f * mass, rel); break;
        case ForceMode::Impulse: bt->applyImpulse(f, rel); break;
        // Scaling by mass makes the linear part a pure velocity change; the spin gained still
        // depends on the inertia.
        case ForceMode::VelocityChange: bt->applyImpulse(f * mass, rel); break;
    }
    Activate();
}
void Rigidbody::AddTorque(const Vec3& torque, ForceMode mode) {
    if (!bt || isKinematic) return;
    btVector3 t = ToBt(torque);
    switch (mode) {
        case ForceMode::Force: bt->applyTorque(t); break;
        case ForceMode::Impulse: bt->applyTorqueImpulse(t); break;
        case ForceMode::Acceleration: {
            // Bullet multiplies torque by the inverse inertia; multiplying by the inertia first
            // cancels that and leaves the requested angular acceleration.
            btMatrix3x3 inertiaWorld = bt->getInvInertiaTensorWorld().inverse();
            bt->applyTorque(inertiaWorld * t);
            break;
        }
        case ForceMode::VelocityChange:
            bt->setAngularVelocity(bt->getAngularVelocity() + t * bt->getAngularFactor());
            break;
    }
    Activate();
}
void Rigidbody::AddRelativeTorque(const Vec3& localTorque, ForceMode mode) {
    AddTorque(GetTransform().Rotation() * localTorque, mode);
}
void Rigidbody::AddExplosionForce(float power, const Vec3& center, float radius, float upwardsModifier,
                                  ForceMode mode) {
    if (!bt || isKinematic) return;
    Vec3 com = WorldCenterOfMass();
    float distance = glm::length(com - center);
    float falloff = 1.0f;
    if (radius > 0.0f) {
        if (distance > radius) return;
        // Power 100 at distance 4 of radius 10 pushes with 60.
        falloff = 1.0f - distance / radius;
    }
    Vec3 from = center - Vec3(0.0f, upwardsModifier, 0.0f);
    Vec3 dir = com - from;
    float len = glm::length(dir);
    // A body exactly at the lowered centre has no direction away from it, so it goes up.
    dir = len > 1e-6f ? dir / len : Math::Up;
    AddForce(dir * (power * falloff), mode);
}

std::vector<Collider*> Rigidbody::AttachedColliders() const {
    std::vector<Collider*> out;
    for (auto& p : parts)
        if (p) out.push_back(p.Get());
    // Sorted by creation, so the result does not depend on the order of the compound's children.
    std::sort(out.begin(), out.end(), [](Collider* a, Collider* b) { return PhysicsWorld::CreatedBefore(a, b); });
    return out;
}

}  // namespace Engine

#include "engine/data/Fields.h"

namespace Engine {

// The velocity fields bind to the start values, not to Bullet's live ones; OnDisable brings them
// up to date.
void Rigidbody::RegisterType() {
    TypeRegistry::Instance()
        .Register<Rigidbody>("Rigidbody")
        .Base<Behaviour>()
        .Field("mass", &Rigidbody::mass)
        .Field("drag", &Rigidbody::drag)
        .Field("angularDrag", &Rigidbody::angularDrag)
        .Field("useGravity", &Rigidbody::useGravity)
        .Field("isKinematic", &Rigidbody::isKinematic)
        .Field("constraints", &Rigidbody::constraints)
        .Field("maxAngularVelocity", &Rigidbody::maxAngularVelocity)
        .Field("continuousCollision", &Rigidbody::continuousCollision)
        .Field("customCenterOfMass", &Rigidbody::customCenterOfMass)
        .Field("centerOfMass", &Rigidbody::centerOfMass)
        .Field("velocity", &Rigidbody::startVelocity)
        .Field("angularVelocity", &Rigidbody::startAngularVelocity);
}

}  // namespace Engine

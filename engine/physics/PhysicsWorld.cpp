/*
 * Runs the rigid-body simulation on Bullet and keeps it in step with the engine's transforms.
 * Solid colliders under a Rigidbody become children of that body's compound shape, while triggers
 * and body-less colliders get a collision object of their own; a Proxy in the Bullet user pointer
 * leads back to the engine side. A fixed step pushes transforms and layers into Bullet, lets
 * wheels probe and push, steps the solver, writes dynamic poses back and then hands out contacts,
 * and that order matters. Lists keep holes after removals until the next step compacts them, and
 * changes that affect pair filtering or a body's role take the object out of Bullet and put it
 * back.
 */
#include "engine/physics/PhysicsWorld.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/data/ProjectSettings.h"
#include "engine/physics/BulletConvert.h"
#include "engine/physics/Collider.h"
#include "engine/physics/ContactTracker.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/WheelCollider.h"

namespace Engine {

using namespace PhysicsDetail;

namespace {

// Objects without a user pointer, such as Bullet's own fixed body used for joints to the world,
// give null, so callers must test the result.
const Proxy* ProxyOf(const btCollisionObject* o) { return o ? static_cast<const Proxy*>(o->getUserPointer()) : nullptr; }

// World pose of a transform without scale.
btTransform RigidPose(const Transform& t) { return ToBt(t.Position(), t.Rotation()); }

// Exact comparison on purpose: an unmoved transform yields the same floats again, and even the
// smallest real move must count as a change.
bool SameMatrix(const Mat4& a, const Mat4& b) {
    for (int c = 0; c < 4; ++c)
        if (a[c] != b[c]) return false;
    return true;
}

// A mismatch costs a full shape rebuild, so rounding noise in a recomputed scale is tolerated: 1
// against 1.0000005 is equal, 1 against 1.00001 is not.
bool SameScale(const Vec3& a, const Vec3& b) {
    return std::fabs(a.x - b.x) < 1e-6f && std::fabs(a.y - b.y) < 1e-6f && std::fabs(a.z - b.z) < 1e-6f;
}

}  // namespace

// Decides which pairs of collision objects the broadphase keeps.
struct PhysicsFilter : public btOverlapFilterCallback {
    explicit PhysicsFilter(const PhysicsWorld& w) : physics(w) {}
    bool needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const override {
        return physics.PairAllowed(static_cast<const btCollisionObject*>(p0->m_clientObject),
                                   static_cast<const btCollisionObject*>(p1->m_clientObject));
    }
    const PhysicsWorld& physics;
};

// Bullet objects hold raw pointers to the ones passed to them, so the configuration comes before
// the dispatcher, and the world is built last from all four parts.
PhysicsWorld::PhysicsWorld() {
    config = std::make_unique<btDefaultCollisionConfiguration>();
    dispatcher = std::make_unique<btCollisionDispatcher>(config.get());
    broadphase = std::make_unique<btDbvtBroadphase>();
    solver = std::make_unique<btSequentialImpulseConstraintSolver>();
    dynamics = std::make_unique<btDiscreteDynamicsWorld>(dispatcher.get(), broadphase.get(), solver.get(), config.get());
    dynamics->setGravity(ToBt(gravity));
    // Static geometry does not move by itself; moved colliders are refreshed one by one.
    dynamics->setForceUpdateAllAabbs(false);
    // The pair cache stores a bare pointer, so the filter must live as long as pairs can still be
    // formed.
    filter = std::make_unique<PhysicsFilter>(*this);
    dynamics->getPairCache()->setOverlapFilterCallback(filter.get());
    // One shape shared by the bodies without colliders, since Bullet needs some shape in each of
    // them. PairAllowed keeps it from touching anything.
    placeholderShape = std::make_unique<btSphereShape>(0.05f);
    contacts = std::make_unique<ContactTracker>();
}

// Joints go first because RemoveJoint still reads both bodies' proxies. Clearing registered and bt
// makes a later RemoveCollider or RemoveBody for the same component return at once.
PhysicsWorld::~PhysicsWorld() {
    // Components normally leave first; anything still registered is detached from Bullet here.
    while (!joints.empty()) RemoveJoint(*joints.back());
    for (auto& r : colliders)
        if (Collider* c = r.Get()) {
            if (c->object) dynamics->removeCollisionObject(c->object.get());
            c->object.reset();
            c->registered = false;
        }
    for (auto& r : bodies)
        if (Rigidbody* b = r.Get()) {
            if (b->bt && b->bt->isInWorld()) dynamics->removeRigidBody(b->bt.get());
            b->bt.reset();
            b->compound.reset();
            b->parts.clear();
        }
}

PhysicsWorld* PhysicsWorld::Current() {
    World* w = World::Current();
    return w ? w->GetSystem<PhysicsWorld>() : nullptr;
}

void PhysicsWorld::SetGravity(const Vec3& g) {
    gravity = g;
    dynamics->setGravity(ToBt(g));
    // Bodies carry their own gravity (ReinsertBody turns off Bullet's world gravity for them), so
    // each needs the new value. Activating them matters too: a sleeping body would otherwise stay
    // at rest under the old conditions.
    for (auto& r : bodies)
        if (Rigidbody* b = r.Get())
            if (b->bt) {
                b->bt->setGravity(b->useGravity ? ToBt(g) : btVector3(0, 0, 0));
                b->Activate();
            }
}

bool PhysicsWorld::LayersCollide(int a, int b) const {
    // Until a world is known there is no matrix to ask, and every pair passes. Layers outside 0 to
    // 31 collide with nothing, which also keeps the index and the shift in range.
    if (!world) return true;
    if (a < 0 || a > 31 || b < 0 || b > 31) return false;
    // Asked for every broadphase pair and query candidate: the matrix is read once per step.
    if (!layerMatrixRead) {
        layerMatrix = world->Slot<ProjectSettings>().collisionMask;
        layerMatrixRead = true;
    }
    // Row a holds one bit per layer: if it is binary 101, layer a meets layers 0 and 2 but not 1.
    return (layerMatrix[static_cast<size_t>(a)] >> b) & 1u;
}

// Runs while Bullet forms a pair, hence while an object is being added: its proxy must be complete
// by then. The cheap tests come first, the walk over ignored pairs last.
bool PhysicsWorld::PairAllowed(const btCollisionObject* a, const btCollisionObject* b) const {
    const Proxy* pa = ProxyOf(a);
    const Proxy* pb = ProxyOf(b);
    if (!pa || !pb) return false;
    // Something must move: static against static never meets.
    if (!pa->body && !pb->body) return false;
    // A body's triggers are separate objects that name the same body in their proxy, so this also
    // keeps them from reporting their own body's colliders.
    if (pa->body && pa->body == pb->body) return false;
    // A body without colliders only falls.
    if (!pa->collider && pa->body && pa->body->parts.empty()) return false;
    if (!pb->collider && pb->body && pb->body->parts.empty()) return false;
    if (!LayersCollide(pa->layer, pb->layer)) return false;
    // The broadphase sees a body as one object, so its ids are those of all its parts, and one
    // ignored combination drops the pair as a whole. Keys are stored smaller id first: colliders 7
    // and 3 are looked up as {3, 7}.
    if (!ignoredPairs.empty()) {
        auto ids = [this](const Proxy* p) {
            std::vector<uint64_t> out;
            if (p->collider) out.push_back(IdOf(*p->collider));
            else if (p->body)
                for (auto& part : p->body->parts)
                    if (part) out.push_back(IdOf(*part));
            return out;
        };
        for (uint64_t x : ids(pa))
            for (uint64_t y : ids(pb))
                if (ignoredPairs.count({std::min(x, y), std::max(x, y)})) return false;
    }
    return true;
}

void PhysicsWorld::AddObjectToWorld(btCollisionObject& obj) {
    dynamics->addCollisionObject(&obj, btBroadphaseProxy::DefaultFilter, btBroadphaseProxy::AllFilter);
}

// --- colliders -------------------------------------------------------------------------------------------------

Rigidbody* PhysicsWorld::FindOwnerBody(const Collider& c) const {
    // The search starts at the collider's own object and climbs, so the nearest body wins. A body
    // without a Bullet object is passed over, which covers one not yet added and one that
    // ReattachCollidersAround is taking away.
    for (const GameObject* go = &c.GetGameObject(); go; go = go->ParentObject()) {
        for (auto& comp : go->Components())
            if (auto* rb = dynamic_cast<Rigidbody*>(comp.get()))
                if (rb->bt && !rb->IsDestroying()) return rb;
    }
    return nullptr;
}

// The id and registrationOrder are given out here and not in Register, so they survive rebuilds:
// ignored pairs stay valid and ReattachCollidersAround can restore the joining order.
void PhysicsWorld::AddCollider(Collider& c) {
    if (c.registered) return;
    if (!world) world = &c.GetWorld();
    IdOf(c);
    c.registrationOrder = nextRegistration++;
    Register(c);
    c.colliderSlot = colliders.size();
    colliders.emplace_back(&c);
}

// A collider without geometry yet (an empty mesh) stays registered and takes part once it has some.
void PhysicsWorld::Register(Collider& c) {
    c.registered = true;
    // Wheels have no Bullet shape; they act through Probe and ApplyForces in OnFixedStep and need
    // just their body.
    if (c.IsWheel()) {
        c.ownerBody.Reset(FindOwnerBody(c));
        wheels.emplace_back(static_cast<WheelCollider*>(&c));
        return;
    }
    Vec3 scale = c.GetTransform().LossyScale();
    // Cleared before building so that no offset from an earlier shape carries over.
    c.shapeOffset = Vec3(0.0f);
    c.shape = c.BuildShape(scale, c.shapeOffset);
    if (!c.shape) return;
    c.shape->setUserPointer(&c);
    c.builtScale = scale;
    Rigidbody* owner = FindOwnerBody(c);
    c.ownerBody.Reset(owner);
    // Contact response is a flag of a whole Bullet object, so a trigger can't be a child of a
    // solid compound. It gets its own object and merely remembers the body it follows.
    if (owner && !c.isTrigger) AttachToBody(c, *owner);
    else CreateStandalone(c, owner);
}

// The slot is emptied, not erased, so the indices kept by other colliders stay right until
// CompactLists renumbers them. A slot of -1 converts to the largest size_t and fails the range
// test, meaning no slot.
void PhysicsWorld::RemoveCollider(Collider& c) {
    if (!c.registered) return;
    contacts->DropCollider(c);
    Unregister(c);
    if (c.colliderSlot < colliders.size() && colliders[c.colliderSlot].Get() == &c) colliders[c.colliderSlot].Reset();
    c.colliderSlot = static_cast<size_t>(-1);
    listsHaveHoles = true;
}

// Undoes Register but leaves the entry in the colliders list, which is what lets RebuildCollider
// run both in turn. The shape is freed last because Bullet holds a raw pointer to it until the
// detach or destroy is done. A collider that had no geometry takes the standalone path, which
// copes with a missing object.
void PhysicsWorld::Unregister(Collider& c) {
    if (c.IsWheel()) {
        std::erase_if(wheels, [&](const Ref<WheelCollider>& r) { return r.Get() == &c || !r; });
    } else if (c.body) {
        DetachFromBody(c);
    } else {
        DestroyStandalone(c);
    }
    c.shape.reset();
    c.ownerBody.Reset();
    c.registered = false;
}

void PhysicsWorld::RebuildCollider(Collider& c) {
    if (!c.registered) return;
    Unregister(c);
    Register(c);
}

void PhysicsWorld::RefreshColliderFlags(Collider& c) {
    if (!c.registered) return;
    if (c.object) {
        c.object->setFriction(c.friction);
        c.object->setRestitution(c.bounciness);
    } else if (Rigidbody* b = c.body.Get()) {
        // Bullet keeps one material per body: the body's colliders share the first one's.
        if (!b->parts.empty() && b->parts[0].Get() == &c && b->bt) {
            b->bt->setFriction(c.friction);
            b->bt->setRestitution(c.bounciness);
        }
    }
}

void PhysicsWorld::CreateStandalone(Collider& c, Rigidbody* owner) {
    auto obj = std::make_unique<btCollisionObject>();
    obj->setCollisionShape(c.shape.get());
    btTransform pose = RigidPose(c.GetTransform());
    // Bullet poses carry no scale; scale went into building the shape. The offset is applied in
    // the collider's own rotated frame, not along world axes.
    obj->setWorldTransform(pose * btTransform(btQuaternion::getIdentity(), ToBt(c.shapeOffset)));
    int flags = 0;
    if (c.isTrigger) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
    // A trigger on a body moves with it, so it is kinematic and kept from falling asleep; other
    // standalone objects are static.
    if (owner) {
        flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
        obj->setActivationState(DISABLE_DEACTIVATION);
    } else {
        flags |= btCollisionObject::CF_STATIC_OBJECT;
    }
    obj->setCollisionFlags(flags);
    obj->setFriction(c.friction);
    obj->setRestitution(c.bounciness);
    // Must be filled before AddObjectToWorld, because the pair filter reads it during insertion.
    // The proxy sits inside the collider, so Bullet's pointer to it holds as long as the collider
    // stays put.
    c.proxy.collider = &c;
    c.proxy.body = owner;
    c.proxy.layer = c.GetGameObject().Layer();
    obj->setUserPointer(&c.proxy);
    c.object = std::move(obj);
    c.syncedWorld = c.GetTransform().LocalToWorldMatrix();
    AddObjectToWorld(*c.object);
    c.standaloneSlot = standalone.size();
    standalone.emplace_back(&c);
}

void PhysicsWorld::DestroyStandalone(Collider& c) {
    if (c.object) {
        dynamics->removeCollisionObject(c.object.get());
        c.object.reset();
    }
    c.proxy = Proxy{};
    if (c.standaloneSlot < standalone.size() && standalone[c.standaloneSlot].Get() == &c)
        standalone[c.standaloneSlot].Reset();
    c.standaloneSlot = static_cast<size_t>(-1);
    listsHaveHoles = true;
}

void PhysicsWorld::AttachToBody(Collider& c, Rigidbody& b) {
    // The first real collider replaces the placeholder sphere, so that child i of the compound is
    // parts[i] from here on. ResolveCollider and SyncBodies rely on that match.
    if (b.parts.empty() && b.compound->getNumChildShapes() == 1) b.compound->removeChildShapeByIndex(0);
    btTransform bodyPose = RigidPose(b.GetTransform());
    btTransform local = bodyPose.inverse() * RigidPose(c.GetTransform()) *
                        btTransform(btQuaternion::getIdentity(), ToBt(c.shapeOffset));
    // This matrix includes scale and is kept for comparison only; SyncBodies recomputes it to see
    // whether the collider moved relative to the body.
    Mat4 rel = glm::inverse(b.GetTransform().LocalToWorldMatrix()) * c.GetTransform().LocalToWorldMatrix();
    c.childLocal = rel;
    c.body.Reset(&b);
    btTransform centred = local;
    // Bullet puts a body's origin at its centre of mass, so children are shifted back by it: a
    // collider 1 m above the body with a centre offset of 0.25 m up sits at 0.75 m in the
    // compound.
    centred.setOrigin(local.getOrigin() - ToBt(b.comOffset));
    b.compound->addChildShape(centred, c.shape.get());
    b.parts.emplace_back(&c);
    b.massDirty = true;
    // With a second collider the single shape no longer describes the body, so it goes back to the
    // compound. SyncBodies may choose the direct shape again later.
    if (b.directShape) UpdateBodyShape(b, false);
    if (b.parts.size() == 1 && b.bt) {
        b.bt->setFriction(c.friction);
        b.bt->setRestitution(c.bounciness);
    }
    UpdateWorldMembership(b);
    if (b.bt) b.Activate();
}

void PhysicsWorld::DetachFromBody(Collider& c) {
    Rigidbody* b = c.body.Get();
    c.body.Reset();
    if (!b || !b->compound) return;
    // The body may be colliding with this very shape, which Unregister frees next, so it is
    // switched to the compound first.
    if (b->directShape) UpdateBodyShape(*b, false);
    for (size_t i = 0; i < b->parts.size(); ++i) {
        if (b->parts[i].Get() != &c) continue;
        // Bullet fills the gap with the last child, and parts must do the same to keep indices
        // equal: removing A from [A, B, C] leaves [C, B] in both.
        b->compound->removeChildShapeByIndex(static_cast<int>(i));
        b->parts[i] = b->parts.back();
        b->parts.pop_back();
        break;
    }
    // An emptied compound gets the placeholder back, the same state AddBody starts with and
    // AttachToBody looks for.
    if (b->parts.empty() && b->compound->getNumChildShapes() == 0)
        b->compound->addChildShape(btTransform::getIdentity(), placeholderShape.get());
    b->massDirty = true;
    UpdateWorldMembership(*b);
    if (b->bt) b->Activate();
}

// --- bodies ----------------------------------------------------------------------------------------------------

void PhysicsWorld::AddBody(Rigidbody& b) {
    if (b.bt) return;
    if (!world) world = &b.GetWorld();
    b.compound = std::make_unique<btCompoundShape>(true, 0);
    b.compound->addChildShape(btTransform::getIdentity(), placeholderShape.get());
    // Bullet treats mass 0 as immovable, which suits a kinematic body. The inertia is provisional;
    // ApplyMassProperties runs again below once the colliders are attached.
    btRigidBody::btRigidBodyConstructionInfo info(b.isKinematic ? 0.0f : b.mass, nullptr, b.compound.get(),
                                                  btVector3(1, 1, 1));
    b.bt = std::make_unique<btRigidBody>(info);
    b.proxy.collider = nullptr;
    b.proxy.body = &b;
    b.proxy.layer = b.GetGameObject().Layer();
    b.bt->setUserPointer(&b.proxy);
    b.comOffset = b.customCenterOfMass ? b.centerOfMass : Vec3(0.0f);
    btTransform pose = RigidPose(b.GetTransform());
    // Moves the origin to the centre of mass: an unrotated body at height 2 with a centre offset
    // of -0.5 is at 1.5 in Bullet. WriteBack does the reverse.
    pose.setOrigin(pose * ToBt(b.comOffset));
    b.bt->setWorldTransform(pose);
    b.bt->setInterpolationWorldTransform(pose);
    // The last pose both sides agree on. SyncBodies takes any difference from it as a move made by
    // other code.
    b.writtenPosition = b.GetTransform().Position();
    b.writtenRotation = b.GetTransform().Rotation();
    b.bt->setSleepingThresholds(0.1f, 0.1f);
    b.order = nextBodyOrder++;
    // Counts ancestors so that SortWriteOrder can place parents before children. It is taken once,
    // when the body is added.
    b.depth = 0;
    for (Transform* t = b.GetTransform().Parent(); t; t = t->Parent()) ++b.depth;
    ReinsertBody(b);
    if (!b.isKinematic) {
        b.bt->setLinearVelocity(ToBt(b.startVelocity));
        b.bt->setAngularVelocity(ToBt(b.startAngularVelocity));
    }
    b.bodySlot = bodies.size();
    bodies.emplace_back(&b);
    writeOrderDirty = true;
    // Needs b.bt to be set already, because FindOwnerBody ignores bodies without it. Mass and
    // shape follow, since both depend on which colliders ended up here.
    ReattachCollidersAround(b, false);
    b.ApplyMassProperties();
    UpdateBodyShape(b);
}

// Bullet sorts bodies and filters pairs when they enter its world, so a changed layer, kinematic
// state, shape or ignored pair takes effect by leaving and re-entering. Position and, for dynamic
// bodies, velocity are kept. It also wakes the body.
void PhysicsWorld::ReinsertBody(Rigidbody& b) {
    if (!b.bt) return;
    if (b.bt->isInWorld()) dynamics->removeRigidBody(b.bt.get());
    int flags = b.bt->getCollisionFlags() & ~(btCollisionObject::CF_KINEMATIC_OBJECT);
    if (b.isKinematic) flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
    b.bt->setCollisionFlags(flags);
    // Without this flag, addRigidBody and the world's setGravity would overwrite the body's own
    // gravity and defeat useGravity.
    b.bt->setFlags(b.bt->getFlags() | BT_DISABLE_WORLD_GRAVITY);
    b.ApplyMassProperties();
    b.ApplyFactors();
    if (b.isKinematic) {
        b.bt->setLinearVelocity(btVector3(0, 0, 0));
        b.bt->setAngularVelocity(btVector3(0, 0, 0));
        b.bt->forceActivationState(DISABLE_DEACTIVATION);
    } else {
        b.bt->forceActivationState(ACTIVE_TAG);
        b.bt->setDeactivationTime(0);
    }
    b.proxy.layer = b.GetGameObject().Layer();
    if (NeedsBulletWorld(b))
        dynamics->addRigidBody(b.bt.get(), btBroadphaseProxy::DefaultFilter, btBroadphaseProxy::AllFilter);
    // Bullet stores gravity as a force, multiplied by mass, so this has to come after the mass has
    // been applied.
    b.bt->setGravity(b.useGravity ? ToBt(gravity) : btVector3(0, 0, 0));
    // A value no real step length equals, so the next SyncBodies applies damping again.
    b.dampingStep = -1.0f;
    if (b.continuousCollision) {
        btVector3 mn, mx;
        b.compound->getAabb(btTransform::getIdentity(), mn, mx);
        btVector3 ext = mx - mn;
        // A quarter of the thinnest side: a body 0.4 m thick gets about 0.1 m, and is swept once
        // it moves farther than that in a step. The lower limit matters because a threshold of 0
        // turns sweeping off.
        float r = b.parts.empty() ? 0.05f : std::max(0.01f, 0.25f * ext[ext.minAxis()]);
        b.bt->setCcdMotionThreshold(r);
        b.bt->setCcdSweptSphereRadius(r);
    } else {
        b.bt->setCcdMotionThreshold(0);
    }
}

// Joints are dropped while the Bullet body they point to still exists. The colliders then find
// their next owner, and the compound is freed last because detaching them edits it.
void PhysicsWorld::RemoveBody(Rigidbody& b) {
    if (!b.bt) return;
    RemoveJointsOf(b);
    if (b.bt->isInWorld()) dynamics->removeRigidBody(b.bt.get());
    if (b.bodySlot < bodies.size() && bodies[b.bodySlot].Get() == &b) bodies[b.bodySlot].Reset();
    b.bodySlot = static_cast<size_t>(-1);
    listsHaveHoles = true;
    writeOrderDirty = true;
    ReattachCollidersAround(b, true);
    b.bt.reset();
    b.directShape = false;
    b.compound.reset();
    b.parts.clear();
}

// A kinematic body with no solid collider and no joint (an animated limb) has nothing to do in Bullet: it is kept
// out of Bullet's world, which spares the broadphase an object that moves every step, and its pose is still
// written so that it is right the moment it is needed.
bool PhysicsWorld::NeedsBulletWorld(const Rigidbody& b) const { return !b.isKinematic || !b.parts.empty() || b.joints > 0; }

// Compares the wanted state with the actual one, so it is cheap to call after any change to parts,
// joints or the kinematic flag; ReinsertBody handles both entering and leaving.
void PhysicsWorld::UpdateWorldMembership(Rigidbody& b) {
    if (b.bt && NeedsBulletWorld(b) != b.bt->isInWorld()) ReinsertBody(b);
}

// A body made of one collider sitting at its centre of mass collides with that collider's shape directly,
// which spares Bullet the compound bookkeeping; anything else uses the compound.
void PhysicsWorld::UpdateBodyShape(Rigidbody& b, bool allowDirect) {
    if (!b.bt || !b.compound) return;
    bool direct = false;
    if (allowDirect && b.parts.size() == 1 && b.parts[0] && b.parts[0]->shape && b.compound->getNumChildShapes() == 1) {
        const btTransform& t = b.compound->getChildTransform(0);
        // The direct shape has no child transform, so the child must be at the origin within a
        // millionth of a metre and practically unrotated. Compound and concave shapes stay
        // wrapped.
        direct = t.getOrigin().length2() < 1e-12f && t.getRotation().getAngle() < 1e-5f &&
                 !b.parts[0]->shape->isCompound() && !b.parts[0]->shape->isConcave();
    }
    if (direct == b.directShape) return;
    b.directShape = direct;
    // The reinsertion that follows discards cached pairs and contacts, which were made for the
    // previous shape type.
    b.bt->setCollisionShape(direct ? b.parts[0]->shape.get() : static_cast<btCollisionShape*>(b.compound.get()));
    ReinsertBody(b);
}

// Colliders whose nearest body changes because `b` arrives or leaves are rebuilt where they now belong. They all
// sit at or below the body's object; they are rebuilt in the order they joined the simulation.
void PhysicsWorld::ReattachCollidersAround(Rigidbody& b, bool bodyLeaving) {
    std::vector<Collider*> affected;
    b.GetGameObject().Walk(
        [&](GameObject& go) {
            for (auto& comp : go.Components()) {
                auto* c = dynamic_cast<Collider*>(comp.get());
                if (!c || !c->registered) continue;
                // On arrival this also picks colliders with a nearer body further down;
                // FindOwnerBody simply returns them to that body.
                if (bodyLeaving ? c->ownerBody.Get() == &b : c->ownerBody.Get() != &b) affected.push_back(c);
            }
        },
        true);
    // Order has an effect: the first collider attached to a body sets its friction and bounciness.
    std::sort(affected.begin(), affected.end(),
              [](const Collider* x, const Collider* y) { return x->registrationOrder < y->registrationOrder; });
    std::unique_ptr<btRigidBody> keep;
    if (bodyLeaving) keep = std::move(b.bt);  // so FindOwnerBody skips it
    for (Collider* c : affected) {
        Unregister(*c);
        Register(*c);
    }
    if (bodyLeaving) b.bt = std::move(keep);
}

// --- joints ----------------------------------------------------------------------------------------------------

void PhysicsWorld::AddJoint(btTypedConstraint& joint, bool linkedBodiesCollide) {
    // The world keeps raw pointers and does not own joints, so a joint must be removed before its
    // owner frees it. Adding one twice would count it twice on its bodies.
    if (HasJoint(joint)) return;
    dynamics->addConstraint(&joint, !linkedBodiesCollide);
    joints.push_back(&joint);
    jointSet.insert(&joint);
    for (btRigidBody* rb : {&joint.getRigidBodyA(), &joint.getRigidBodyB()})
        if (const Proxy* p = ProxyOf(rb); p && p->body) {
            // The count keeps a kinematic body without solid colliders in Bullet's world while a
            // joint hangs on it.
            ++p->body->joints;
            UpdateWorldMembership(*p->body);
        }
}

void PhysicsWorld::RemoveJoint(btTypedConstraint& joint) {
    if (!HasJoint(joint)) return;
    dynamics->removeConstraint(&joint);
    jointSet.erase(&joint);
    std::erase(joints, &joint);
    // Membership is not settled here; a kinematic body that no longer needs Bullet leaves at the
    // next SyncBodies.
    for (btRigidBody* rb : {&joint.getRigidBodyA(), &joint.getRigidBodyB()})
        if (const Proxy* p = ProxyOf(rb); p && p->body && p->body->joints > 0) --p->body->joints;
}

void PhysicsWorld::RemoveJointsOf(Rigidbody& b) {
    if (joints.empty() || !b.bt) return;
    // Collected first because RemoveJoint erases from the list being searched.
    std::vector<btTypedConstraint*> touching;
    for (btTypedConstraint* j : joints)
        if (&j->getRigidBodyA() == b.bt.get() || &j->getRigidBodyB() == b.bt.get()) touching.push_back(j);
    for (btTypedConstraint* j : touching) RemoveJoint(*j);
}

// --- stepping --------------------------------------------------------------------------------------------------

void PhysicsWorld::OnSceneLoaded(World& w) {
    world = &w;
    layerMatrixRead = false;
}

void PhysicsWorld::SyncTransforms() {
    SyncBodies();
    SyncStandalone();
}

void PhysicsWorld::SyncBodies() {
    for (auto& r : bodies) {
        Rigidbody* b = r.Get();
        if (!b || !b->bt) continue;
        b->groundedWheels = 0;
        Transform& t = b->GetTransform();
        // The filter is asked when pairs form, so a new layer needs a fresh entry into the
        // broadphase.
        if (b->proxy.layer != b->GetGameObject().Layer()) ReinsertBody(*b);
        // Colliders on child objects may have moved or been rescaled relative to the body.
        GameObject& own = b->GetGameObject();
        for (size_t i = 0; i < b->parts.size(); ++i) {
            Collider* c = b->parts[i].Get();
            if (!c || &c->GetGameObject() == &own) continue;
            if (!SameScale(c->GetTransform().LossyScale(), c->builtScale)) {
                RebuildCollider(*c);
                // The rebuild moves the last part into slot i and appends this collider at the
                // end, so slot i is looked at again. At i = 0 the unsigned index wraps and the
                // loop's increment brings it back to 0.
                --i;
                continue;
            }
            // Relative to the body, so a whole vehicle moving with its child colliders gives no
            // change, apart from rounding, and leaves the compound alone.
            Mat4 rel = glm::inverse(t.LocalToWorldMatrix()) * c->GetTransform().LocalToWorldMatrix();
            if (SameMatrix(rel, c->childLocal)) continue;
            c->childLocal = rel;
            btTransform local = RigidPose(t).inverse() * RigidPose(c->GetTransform()) *
                                btTransform(btQuaternion::getIdentity(), ToBt(c->shapeOffset));
            local.setOrigin(local.getOrigin() - ToBt(b->comOffset));
            b->compound->updateChildTransform(static_cast<int>(i), local, false);
            b->massDirty = true;
        }
        // Done once after the loop, however many parts changed, because it covers the entire
        // compound.
        if (b->massDirty) {
            b->ApplyMassProperties();
            UpdateBodyShape(*b);
        }
        UpdateWorldMembership(*b);
        if (b->dampingStep != stepLength) b->ApplyDamping(stepLength);
        if (b->isKinematic) {
            Vec3 p = t.Position();
            Quat q = t.Rotation();
            // A target is used for one step and then cleared. It overrides the transform, which is
            // moved to match.
            if (b->hasKinematicTarget) {
                p = b->kinematicPosition;
                q = b->kinematicRotation;
                b->hasKinematicTarget = false;
                t.SetPositionAndRotation(p, q);
            }
            btTransform pose = ToBt(p, q);
            pose.setOrigin(pose * ToBt(b->comOffset));
            // The interpolation pose is left alone on purpose: Bullet derives a kinematic body's
            // velocity from the gap between the two during the step. The velocity read next is
            // therefore the one from the step before.
            b->bt->setWorldTransform(pose);
            b->preStepVelocity = ToGlm(b->bt->getLinearVelocity());
        } else {
            Vec3 p = t.Position();
            Quat q = t.Rotation();
            // Equal poses mean nothing but WriteBack has touched the transform, and Bullet's own
            // state stands. Otherwise the body is teleported: both poses are set, so the jump
            // isn't taken for motion, and its velocity is kept.
            if (p != b->writtenPosition || q != b->writtenRotation) {
                btTransform pose = ToBt(p, q);
                pose.setOrigin(pose * ToBt(b->comOffset));
                b->bt->setWorldTransform(pose);
                b->bt->setInterpolationWorldTransform(pose);
                b->writtenPosition = p;
                b->writtenRotation = q;
                b->Activate();
            }
            btVector3 w = b->bt->getAngularVelocity();
            // Scales the vector and so keeps the axis: with a limit of 7, a spin of (0, 14, 0) is
            // multiplied by 0.5 and becomes (0, 7, 0).
            if (w.length2() > b->maxAngularVelocity * b->maxAngularVelocity)
                b->bt->setAngularVelocity(w * (b->maxAngularVelocity / w.length()));
            b->preStepVelocity = ToGlm(b->bt->getLinearVelocity());
        }
    }
}

void PhysicsWorld::SyncStandalone() {
    // Goes by index because a rebuild appends to this list and could invalidate iterators.
    for (size_t i = 0; i < standalone.size(); ++i) {
        Collider* c = standalone[i].Get();
        if (!c || !c->object) continue;
        Transform& t = c->GetTransform();
        if (c->proxy.layer != c->GetGameObject().Layer()) {
            c->proxy.layer = c->GetGameObject().Layer();
            dynamics->removeCollisionObject(c->object.get());
            AddObjectToWorld(*c->object);
        }
        Mat4 m = t.LocalToWorldMatrix();
        if (SameMatrix(m, c->syncedWorld)) continue;
        // Tested after the matrix, since a change of scale shows up there too; unmoved geometry
        // skips the costlier work.
        if (!SameScale(t.LossyScale(), c->builtScale)) {
            RebuildCollider(*c);
            continue;  // the rebuilt collider is appended and synced at creation
        }
        c->syncedWorld = m;
        c->object->setWorldTransform(RigidPose(t) * btTransform(btQuaternion::getIdentity(), ToBt(c->shapeOffset)));
        // Bullet doesn't refresh the bounds of resting objects here, so without this call queries
        // and pairs would still use the old place.
        dynamics->updateSingleAabb(c->object.get());
    }
}

void PhysicsWorld::SortWriteOrder() {
    writeOrder.clear();
    for (auto& r : bodies)
        if (r) writeOrder.push_back(r);
    // Moving a parent drags its children along, so a child body must be written after its parent
    // for its own simulated pose to stand.
    std::stable_sort(writeOrder.begin(), writeOrder.end(),
                     [](const Ref<Rigidbody>& a, const Ref<Rigidbody>& b) { return a->depth < b->depth; });
    writeOrderDirty = false;
}

void PhysicsWorld::WriteBack() {
    if (writeOrderDirty) SortWriteOrder();
    for (auto& r : writeOrder) {
        Rigidbody* b = r.Get();
        // Kinematic poses come from the transform, so writing them back would be circular;
        // sleeping bodies haven't moved.
        if (!b || !b->bt || b->isKinematic || !b->bt->isActive()) continue;
        const btTransform& pose = b->bt->getWorldTransform();
        Quat q = glm::normalize(ToGlm(pose.getRotation()));
        // Steps back from the centre of mass to the object's origin: height 1.5 with an offset of
        // -0.5 gives 2.
        Vec3 p = ToGlm(pose.getOrigin()) - q * b->comOffset;
        Transform& t = b->GetTransform();
        t.SetPositionAndRotation(p, q);
        // Read back instead of copying p and q: the transform may round them, and SyncBodies
        // compares exactly.
        b->writtenPosition = t.Position();
        b->writtenRotation = t.Rotation();
    }
}

// Shifts entries and renumbers their slots: in [A, empty, C], C goes from slot 2 to 1. OnFixedStep
// calls it before any list is walked, as erasing during a walk would skip or invalidate entries.
void PhysicsWorld::CompactLists() {
    if (!listsHaveHoles) return;
    listsHaveHoles = false;
    std::erase_if(bodies, [](const Ref<Rigidbody>& r) { return !r; });
    for (size_t i = 0; i < bodies.size(); ++i) bodies[i]->bodySlot = i;
    std::erase_if(colliders, [](const Ref<Collider>& r) { return !r; });
    for (size_t i = 0; i < colliders.size(); ++i) colliders[i]->colliderSlot = i;
    std::erase_if(standalone, [](const Ref<Collider>& r) { return !r; });
    for (size_t i = 0; i < standalone.size(); ++i) standalone[i]->standaloneSlot = i;
}

size_t PhysicsWorld::BodyCount() const {
    // Holes left by removals are not counted, so the figure is right between compactions too.
    return static_cast<size_t>(std::count_if(bodies.begin(), bodies.end(), [](const Ref<Rigidbody>& r) { return bool(r); }));
}

size_t PhysicsWorld::ColliderCount() const {
    return static_cast<size_t>(std::count_if(colliders.begin(), colliders.end(), [](const Ref<Collider>& r) { return bool(r); }));
}

void PhysicsWorld::OnFixedStep(World& w, float step) {
    world = &w;
    layerMatrixRead = false;
    stepLength = step;
    CompactLists();
    SyncBodies();
    SyncStandalone();
    // Probing and pushing add and remove no colliders, so the wheel list holds still meanwhile. Grip and support
    // are shared among the wheels of one body that touch the ground (SyncBodies zeroed the counts).
    for (auto& r : wheels)
        if (WheelCollider* wc = r.Get()) {
            wc->Probe(*this);
            if (Rigidbody* b = wc->ownerBody.Get(); b && wc->grounded) ++b->groundedWheels;
        }
    // A second pass, because a wheel needs the final count: with three of four wheels touching,
    // all four are given 3.
    for (auto& r : wheels)
        if (WheelCollider* wc = r.Get()) {
            Rigidbody* b = wc->ownerBody.Get();
            wc->groundedSiblings = b ? b->groundedWheels : 0;
            wc->ApplyForces(*this, step);
        }
    // Zero substeps makes Bullet advance once by exactly this step instead of accumulating time
    // and interpolating.
    dynamics->stepSimulation(step, 0, step);
    // Poses go out before contacts are delivered, so anything run by Deliver reads the positions
    // of the finished step.
    WriteBack();
    contacts->Collect(*dispatcher, *this);
    contacts->Deliver();
}

size_t PhysicsWorld::ContactPairCount() const { return contacts->PairCount(); }

// --- ignoring pairs --------------------------------------------------------------------------------------------

void PhysicsWorld::IgnoreCollision(Collider& a, Collider& b, bool ignore) {
    uint64_t x = IdOf(a), y = IdOf(b);
    std::pair<uint64_t, uint64_t> key{std::min(x, y), std::max(x, y)};
    if (ignore) ignoredPairs.insert(key);
    else ignoredPairs.erase(key);
    // Existing broadphase pairs are only re-filtered when an object re-enters the broadphase.
    for (Collider* c : {&a, &b}) {
        // An unregistered collider needs nothing now; the stored pair is consulted when it enters
        // the broadphase.
        if (!c->registered) continue;
        if (c->object) {
            dynamics->removeCollisionObject(c->object.get());
            AddObjectToWorld(*c->object);
        } else if (Rigidbody* body = c->body.Get()) {
            // The collider has no broadphase entry of its own, so its whole body has to re-enter.
            ReinsertBody(*body);
        }
    }
}

bool PhysicsWorld::IsIgnoringCollision(const Collider& a, const Collider& b) const {
    uint64_t x = IdOf(a), y = IdOf(b);
    return ignoredPairs.count({std::min(x, y), std::max(x, y)}) > 0;
}

Collider* PhysicsWorld::ResolveCollider(const btCollisionObject* obj, int childIndex) const {
    const Proxy* p = ProxyOf(obj);
    if (!p) return nullptr;
    if (p->collider) return p->collider;
    // A direct shape has no children, so the child index Bullet reports means nothing and the one
    // part is the answer.
    if (p->body && p->body->directShape) return p->body->parts.empty() ? nullptr : p->body->parts[0].Get();
    // For a compound the child index is the index into parts. The range test also turns a hit on
    // the placeholder sphere into null.
    if (p->body && childIndex >= 0 && childIndex < static_cast<int>(p->body->parts.size()))
        return p->body->parts[childIndex].Get();
    return nullptr;
}

uint64_t PhysicsWorld::IdOf(const Collider& c) const {
    // Zero means not yet numbered. Ignored pairs use these ids, not addresses, so a new collider
    // at a reused address doesn't inherit an old pair.
    if (c.physicsId == 0) c.physicsId = nextColliderId++;
    return c.physicsId;
}

// Orders by the instance id of the game object, then by place in its component list. A component
// is not before itself, which keeps the order strict enough for sorting.
bool PhysicsWorld::CreatedBefore(const Component* a, const Component* b) {
    uint64_t ga = a->GetGameObject().GetInstanceID(), gb = b->GetGameObject().GetInstanceID();
    if (ga != gb) return ga < gb;
    for (auto& c : a->GetGameObject().Components()) {
        if (c.get() == a) return a != b;
        if (c.get() == b) return false;
    }
    return false;
}

bool PhysicsWorld::TriggerAllowed(QueryTriggerInteraction q) const {
    if (q == QueryTriggerInteraction::Collide) return true;
    if (q == QueryTriggerInteraction::Ignore) return false;
    return queriesHitTriggers;
}

}  // namespace Engine

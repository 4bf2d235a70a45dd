#pragma once
// The rigid-body simulation of one world, on Bullet. Each physics step (after every FixedUpdate of the step):
//  1. moved transforms, kinematic targets and changed shapes are pushed to the simulation;
//  2. wheels probe the ground and apply suspension and tyre forces;
//  3. the simulation advances by exactly one sub-step of the step length;
//  4. dynamic bodies write their pose to their transforms (parents before children);
//  5. trigger and collision callbacks are delivered, pairs in a stable order (enter, stay every step while the
//     pair touches, sleeping bodies included; exit once it stops).
// Layers: two colliders interact only when the project's collision matrix lets their layers collide (a body's
// compound uses the layer of the body's object); the matrix is read from the project settings at every step.
// Queries take a mask with bit n for layer n.
// Queries hit triggers by default (QueriesHitTriggers, per-query override with QueryTriggerInteraction). They see
// the poses of the last step plus colliders added since; SyncTransforms() pushes moved transforms first.
#include <array>
#include <cstdint>
#include <limits>
#include <memory>
#include <set>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "engine/core/EngineSystem.h"
#include "engine/core/Ref.h"
#include "engine/physics/PhysicsTypes.h"

class btDiscreteDynamicsWorld;
class btDefaultCollisionConfiguration;
class btCollisionDispatcher;
class btBroadphaseInterface;
class btSequentialImpulseConstraintSolver;
class btCollisionShape;
class btCollisionObject;
struct btOverlapFilterCallback;
class btTypedConstraint;

namespace Engine {

class World;
class Collider;
class Rigidbody;
class WheelCollider;
class ContactTracker;

class PhysicsWorld : public EngineSystem {
public:
    static constexpr float Infinity = std::numeric_limits<float>::infinity();

    PhysicsWorld();
    ~PhysicsWorld() override;

    int Priority() const override { return -100; }
    void OnFixedStep(World& world, float stepLength) override;
    void OnSceneLoaded(World& world) override;

    // The physics system of the current world (nullptr when there is none).
    static PhysicsWorld* Current();

    Vec3 Gravity() const { return gravity; }
    void SetGravity(const Vec3& g);
    bool QueriesHitTriggers() const { return queriesHitTriggers; }
    void SetQueriesHitTriggers(bool value) { queriesHitTriggers = value; }

    // First hit along a ray (direction need not be normalised).
    bool Raycast(const Vec3& origin, const Vec3& direction, RaycastHit& hit, float maxDistance = Infinity,
                 uint32_t layerMask = LayerMasks::DefaultRaycastLayers,
                 QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal) const;
    bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance = Infinity,
                 uint32_t layerMask = LayerMasks::DefaultRaycastLayers,
                 QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal) const;
    bool Raycast(const Vec3& origin, const Vec3& direction, float maxDistance = Infinity,
                 uint32_t layerMask = LayerMasks::DefaultRaycastLayers,
                 QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal) const;
    // Every hit along a ray, nearest first.
    std::vector<RaycastHit> RaycastAll(const Vec3& origin, const Vec3& direction, float maxDistance = Infinity,
                                       uint32_t layerMask = LayerMasks::DefaultRaycastLayers,
                                       QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal) const;
    // A sphere swept along a ray; colliders it already overlaps at the start are not reported.
    bool SphereCast(const Vec3& origin, float radius, const Vec3& direction, RaycastHit& hit,
                    float maxDistance = Infinity, uint32_t layerMask = LayerMasks::DefaultRaycastLayers,
                    QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal) const;
    // First hit on the segment from start to end.
    bool Linecast(const Vec3& start, const Vec3& end, RaycastHit& hit,
                  uint32_t layerMask = LayerMasks::DefaultRaycastLayers,
                  QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal) const;
    bool Linecast(const Vec3& start, const Vec3& end, uint32_t layerMask = LayerMasks::DefaultRaycastLayers,
                  QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal) const;
    // Colliders touching or inside the sphere, in creation order (valid for the current call only).
    std::vector<Collider*> OverlapSphere(const Vec3& center, float radius,
                                         uint32_t layerMask = LayerMasks::All,
                                         QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal) const;
    bool CheckSphere(const Vec3& center, float radius, uint32_t layerMask = LayerMasks::DefaultRaycastLayers,
                     QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal) const;

    // A ray from a camera through a screen point (pixels, origin bottom-left), starting on the near plane.
    static Ray ScreenPointToRay(const Vec3& cameraPosition, const Quat& cameraRotation, float verticalFovDegrees,
                                float aspect, const Vec2& screenPoint, const Vec2& screenSize,
                                float nearClip = 0.3f);

    // Contacts between the two colliders stop (for colliders of two bodies: between the two bodies) until the
    // pair is released or one of them is destroyed.
    void IgnoreCollision(Collider& a, Collider& b, bool ignore = true);
    bool IsIgnoringCollision(const Collider& a, const Collider& b) const;

    // Joints: Bullet constraints between two bodies, owned by the caller. A joint is in the simulation only while
    // both its bodies are: the world takes it out before either body leaves the simulation (disabled, destroyed,
    // its object deactivated) and before the world itself goes, so a body may leave at any time; HasJoint then
    // turns false and the owner adds the joint again (rebuilt for the new body) once both bodies are back.
    void AddJoint(btTypedConstraint& joint, bool linkedBodiesCollide = false);
    void RemoveJoint(btTypedConstraint& joint);  // nothing when it is not in
    bool HasJoint(const btTypedConstraint& joint) const { return jointSet.count(&joint) > 0; }
    size_t JointCount() const { return joints.size(); }

    // Pushes transforms moved since the last step to the simulation.
    void SyncTransforms();

    size_t BodyCount() const;
    size_t ColliderCount() const;
    size_t ContactPairCount() const;
    btDiscreteDynamicsWorld* BulletWorld() const { return dynamics.get(); }

    // Registration (called by the components).
    void AddCollider(Collider& c);
    void RemoveCollider(Collider& c);
    void RebuildCollider(Collider& c);
    void AddBody(Rigidbody& b);
    void RemoveBody(Rigidbody& b);
    void ReinsertBody(Rigidbody& b);
    void RefreshColliderFlags(Collider& c);

    // Ground probe for wheels: ignores triggers, the wheel's own body and layers the body does not collide with.
    // The collider found is valid for the current call only.
    struct GroundContact {
        Vec3 point{0.0f};
        Vec3 normal{0.0f};
        float distance = 0.0f;
        Collider* collider = nullptr;
    };
    bool ProbeGround(const Vec3& from, const Vec3& to, const Rigidbody* self, int selfLayer, GroundContact& hit) const;
    bool LayersCollide(int a, int b) const;
    // Stable id of a collider for pair bookkeeping (assigned on first use, in a deterministic order).
    uint64_t IdOf(const Collider& c) const;
    // Creation order of components: by object, then by place on the object.
    static bool CreatedBefore(const Component* a, const Component* b);
    float StepLength() const { return stepLength; }
    // The collider behind a Bullet object (child index for a body's compound).
    Collider* ResolveCollider(const btCollisionObject* obj, int childIndex) const;

private:
    friend struct PhysicsFilter;
    friend struct QueryFilter;
    void Register(Collider& c);
    void Unregister(Collider& c);
    void AttachToBody(Collider& c, Rigidbody& b);
    void DetachFromBody(Collider& c);
    void CreateStandalone(Collider& c, Rigidbody* owner);
    void DestroyStandalone(Collider& c);
    Rigidbody* FindOwnerBody(const Collider& c) const;
    void ReattachCollidersAround(Rigidbody& b, bool bodyLeaving);
    void UpdateBodyShape(Rigidbody& b, bool allowDirect = true);
    void AddObjectToWorld(btCollisionObject& obj);
    void SyncBodies();
    void SyncStandalone();
    void WriteBack();
    void SortWriteOrder();
    bool TriggerAllowed(QueryTriggerInteraction q) const;
    bool PairAllowed(const btCollisionObject* a, const btCollisionObject* b) const;
    void RemoveJointsOf(Rigidbody& b);
    void CompactLists();
    bool NeedsBulletWorld(const Rigidbody& b) const;
    void UpdateWorldMembership(Rigidbody& b);

    Vec3 gravity{0.0f, -9.81f, 0.0f};
    bool queriesHitTriggers = true;
    float stepLength = 0.02f;
    World* world = nullptr;

    std::unique_ptr<btDefaultCollisionConfiguration> config;
    std::unique_ptr<btCollisionDispatcher> dispatcher;
    std::unique_ptr<btBroadphaseInterface> broadphase;
    std::unique_ptr<btSequentialImpulseConstraintSolver> solver;
    std::unique_ptr<btDiscreteDynamicsWorld> dynamics;
    std::unique_ptr<btOverlapFilterCallback> filter;
    std::unique_ptr<btCollisionShape> placeholderShape;
    std::unique_ptr<ContactTracker> contacts;

    // Lists in insertion order; leaving empties a slot at once (the item knows its slot) and the holes are closed
    // at the next step, so that a crowd leaving or arriving costs no search of the lists.
    std::vector<Ref<Rigidbody>> bodies;
    std::vector<Ref<Rigidbody>> writeOrder;   // parents first
    bool writeOrderDirty = false;
    std::vector<Ref<Collider>> colliders;     // every registered collider
    std::vector<Ref<Collider>> standalone;    // static and trigger colliders with their own object
    bool listsHaveHoles = false;
    uint64_t nextRegistration = 1;
    std::vector<Ref<WheelCollider>> wheels;
    std::vector<btTypedConstraint*> joints;  // in the simulation, in the order added
    std::unordered_set<const btTypedConstraint*> jointSet;
    std::set<std::pair<uint64_t, uint64_t>> ignoredPairs;
    mutable std::array<uint32_t, 32> layerMatrix{};
    mutable bool layerMatrixRead = false;
    uint64_t nextBodyOrder = 1;
    mutable uint64_t nextColliderId = 1;
};

}  // namespace Engine

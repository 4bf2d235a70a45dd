#pragma once
// The Bullet joints of one ragdoll: a cone-twist constraint between each limb and its parent limb, with the
// joint frame taken from the rest pose so that it can be rebuilt in any pose. Joined limbs do not collide.
//
// Lifetime: the set is put into the simulation whole (Ensure) and taken out whole (Remove). The physics world
// takes a joint out by itself before either of its bodies leaves the simulation, so any limb's body may be
// disabled or destroyed at any time: the set then no longer counts as in place, and the next Ensure rebuilds it
// once every body is back. The set must not outlive the world's physics (the ragdoll removes it on destruction).
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"

class btTypedConstraint;

namespace Engine {

class PhysicsWorld;
class Rigidbody;
class Transform;
class World;

class RagdollJointSet {
public:
    struct Joint {
        Ref<Rigidbody> parent, child;
        // The joint's frame (x = the child bone's direction) relative to each bone's transform at rest.
        Vec3 positionInParent{0.0f}, positionInChild{0.0f};
        Quat rotationInParent{1, 0, 0, 0}, rotationInChild{1, 0, 0, 0};
        float swingLimit = 45.0f;  // degrees either way
        float twistLimit = 20.0f;
    };

    RagdollJointSet();
    RagdollJointSet(const RagdollJointSet&) = delete;
    RagdollJointSet& operator=(const RagdollJointSet&) = delete;
    ~RagdollJointSet();

    // Describes a joint at the pivot (world) with the child bone's direction, both bones in their rest pose.
    void Add(Rigidbody& parent, Rigidbody& child, const Vec3& pivot, const Vec3& childDirection, float swingLimit,
             float twistLimit);
    // Puts the constraints into the simulation once both bodies of every joint are in it; true when in place.
    bool Ensure(World& world);
    void Remove();
    // Every joint of the set is in the simulation.
    bool InPlace() const;

private:
    std::vector<Joint> joints;
    std::vector<std::unique_ptr<btTypedConstraint>> constraints;
    std::vector<std::pair<Vec3, Vec3>> builtCenters;  // each joint's two centres of mass when it was made
    PhysicsWorld* physics = nullptr;                  // the world the constraints were made for
};

}  // namespace Engine

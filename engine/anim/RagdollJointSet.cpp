#include "engine/anim/RagdollJointSet.h"

#include <btBulletDynamicsCommon.h>

#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/BulletConvert.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

namespace Engine {

using PhysicsDetail::ToBt;

RagdollJointSet::RagdollJointSet() = default;
RagdollJointSet::~RagdollJointSet() { Remove(); }

void RagdollJointSet::Add(Rigidbody& parent, Rigidbody& child, const Vec3& pivot, const Vec3& childDirection,
                          float swingLimit, float twistLimit) {
    Joint j;
    j.parent.Reset(&parent);
    j.child.Reset(&child);
    // x along the child bone, y as close to the character's forward as the bone allows.
    Vec3 x = Math::Normalized(childDirection);
    Vec3 hint = std::abs(x.z) > 0.9f ? Math::Up : Math::Forward;
    Vec3 z = Math::Normalized(glm::cross(x, hint));
    Vec3 y = glm::cross(z, x);
    Quat frame = glm::quat_cast(glm::mat3(x, y, z));
    const Transform& pt = parent.GetTransform();
    const Transform& ct = child.GetTransform();
    j.positionInParent = pt.InverseTransformPoint(pivot);
    j.rotationInParent = Math::Inverse(pt.Rotation()) * frame;
    j.positionInChild = ct.InverseTransformPoint(pivot);
    j.rotationInChild = Math::Inverse(ct.Rotation()) * frame;
    j.swingLimit = swingLimit;
    j.twistLimit = twistLimit;
    joints.push_back(j);
}

bool RagdollJointSet::InPlace() const {
    if (!physics || constraints.empty()) return false;
    for (auto& c : constraints)
        if (!physics->HasJoint(*c)) return false;
    return true;
}

bool RagdollJointSet::Ensure(World& world) {
    if (!constraints.empty()) {
        // A body's frame in Bullet sits at its centre of mass, which moves when its colliders come and go (the
        // limbs' colliders are off while animated): the joint frames are then rebuilt for the new centres. A
        // joint the physics took out (one of its bodies left) has the set rebuilt too.
        bool rebuild = !InPlace();
        for (size_t i = 0; i < joints.size() && !rebuild; ++i) {
            Rigidbody* p = joints[i].parent.Get();
            Rigidbody* c = joints[i].child.Get();
            rebuild = !p || !c || p->CenterOfMass() != builtCenters[i].first || c->CenterOfMass() != builtCenters[i].second;
        }
        if (!rebuild) return true;
        Remove();
    }
    auto* sys = world.GetSystem<PhysicsWorld>();
    if (!sys || joints.empty()) return false;
    std::vector<std::pair<btRigidBody*, btRigidBody*>> pairs;
    for (const Joint& j : joints) {
        Rigidbody* p = j.parent.Get();
        Rigidbody* c = j.child.Get();
        if (!p || !c || !p->IsInSimulation() || !c->IsInSimulation()) return false;
        btRigidBody* a = p->BulletBody();
        btRigidBody* b = c->BulletBody();
        if (!a || !b) return false;
        pairs.emplace_back(a, b);
    }
    physics = sys;
    for (size_t i = 0; i < joints.size(); ++i) {
        const Joint& j = joints[i];
        btRigidBody* a = pairs[i].first;
        btRigidBody* b = pairs[i].second;
        const Transform& pt = j.parent->GetTransform();
        const Transform& ct = j.child->GetTransform();
        // Joint frames in each body's own frame (Bullet's body frame sits at its centre of mass).
        btTransform inParent = ToBt(pt.TransformPoint(j.positionInParent), pt.Rotation() * j.rotationInParent);
        btTransform inChild = ToBt(ct.TransformPoint(j.positionInChild), ct.Rotation() * j.rotationInChild);
        btTransform frameA = a->getWorldTransform().inverse() * inParent;
        btTransform frameB = b->getWorldTransform().inverse() * inChild;
        auto cone = std::make_unique<btConeTwistConstraint>(*a, *b, frameA, frameB);
        float swing = j.swingLimit * Math::Deg2Rad;
        cone->setLimit(swing, swing, j.twistLimit * Math::Deg2Rad, 1.0f, 0.3f, 1.0f);
        // Stiff pivots: a limb must not visibly leave its socket when the body lands.
        for (int axis = 0; axis < 6; ++axis) cone->setParam(BT_CONSTRAINT_ERP, 0.8f, axis);
        physics->AddJoint(*cone);
        constraints.push_back(std::move(cone));
        builtCenters.emplace_back(j.parent->CenterOfMass(), j.child->CenterOfMass());
    }
    return true;
}

void RagdollJointSet::Remove() {
    if (physics)
        for (auto& c : constraints) physics->RemoveJoint(*c);
    constraints.clear();
    builtCenters.clear();
    physics = nullptr;
}

}  // namespace Engine

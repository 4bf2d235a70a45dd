#include "engine/anim/Ragdoll.h"

#include <cmath>

#include "engine/anim/Animator.h"
#include "engine/anim/HumanoidRig.h"
#include "engine/anim/RagdollJointSet.h"
#include "engine/anim/RagdollSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

namespace Engine {

namespace {
using B = HumanBodyBones;
struct LimbShape {
    B bone;
    int parent;
    float axisY;       // +1 the bone grows up from its joint, -1 it hangs down
    float swingLimit;  // degrees either way from the rest direction
    float twistLimit;  // degrees about the bone
    float radius;
    float start;       // gap between the joint and the capsule's tip, so that joined limbs never overlap
    float length;      // capsule length, caps included
    float massShare;
    int direction;     // capsule axis: 0 = x (the pelvis), 1 = along the bone
};
// Sizes for a person 1.8 m tall, laid out so that no two capsules touch in the rest pose.
constexpr LimbShape kLimbs[Ragdoll::LimbCount] = {
    {B::Hips, -1, 1, 0, 0, 0.10f, 0.0f, 0.30f, 0.16f, 0},
    {B::Spine, 0, 1, 30, 20, 0.12f, 0.12f, 0.48f, 0.30f, 1},
    {B::Head, 1, 1, 40, 40, 0.10f, 0.0f, 0.24f, 0.08f, 1},
    {B::LeftUpperArm, 1, -1, 80, 45, 0.05f, 0.03f, 0.22f, 0.03f, 1},
    {B::LeftLowerArm, 3, -1, 70, 10, 0.045f, 0.03f, 0.22f, 0.02f, 1},
    {B::RightUpperArm, 1, -1, 80, 45, 0.05f, 0.03f, 0.22f, 0.03f, 1},
    {B::RightLowerArm, 5, -1, 70, 10, 0.045f, 0.03f, 0.22f, 0.02f, 1},
    {B::LeftUpperLeg, 0, -1, 60, 20, 0.07f, 0.05f, 0.34f, 0.10f, 1},
    {B::LeftLowerLeg, 7, -1, 70, 5, 0.055f, 0.03f, 0.43f, 0.06f, 1},
    {B::RightUpperLeg, 0, -1, 60, 20, 0.07f, 0.05f, 0.34f, 0.10f, 1},
    {B::RightLowerLeg, 9, -1, 70, 5, 0.055f, 0.03f, 0.43f, 0.06f, 1},
};
}  // namespace

Ragdoll::Ragdoll() = default;
Ragdoll::~Ragdoll() = default;

void Ragdoll::Awake() { Build(); }

void Ragdoll::Build() {
    if (built) return;
    auto* rig = GetComponent<HumanoidRig>();
    if (!rig || !GetWorld().GetSystem<PhysicsWorld>()) {
        Log::Error("Ragdoll on '" + Name() + "' needs a HumanoidRig and a physics world.");
        return;
    }
    rig->Build();
    built = true;
    float s = rig->height > 0.1f ? rig->height / 1.8f : 1.0f;
    int layer = GetWorld().LayerFromName("Ragdoll");
    bool tagged = GetWorld().IsTagDefined("RagdollPart");
    for (int i = 0; i < LimbCount; ++i) {
        const LimbShape& shape = kLimbs[i];
        Limb& limb = limbs[i];
        limb.bone = shape.bone;
        limb.parent = shape.parent;
        limb.boneAxis = Vec3(0, shape.axisY, 0);
        Transform* t = rig->Bone(shape.bone);
        if (!t) continue;
        GameObject& go = t->GetGameObject();
        if (tagged) go.SetTag("RagdollPart");
        if (layer >= 0) go.SetLayer(layer);
        Collider* col = go.GetComponent<Collider>();
        if (!col) {
            // Made through the registry: the collider's members are Bullet types this file does not see.
            auto* cap = dynamic_cast<CapsuleCollider*>(go.AddComponent("CapsuleCollider"));
            if (!cap) continue;
            cap->SetDirection(shape.direction == 0 ? 0 : 1);
            cap->SetRadius(shape.radius * s);
            cap->SetHeight(shape.length * s);
            cap->SetCenter(shape.direction == 0 ? Vec3(0.0f) : limb.boneAxis * ((shape.start + shape.length * 0.5f) * s));
            col = cap;
        }
        col->SetEnabled(false);
        Rigidbody* body = go.GetComponent<Rigidbody>();
        if (!body) {
            body = go.AddComponent<Rigidbody>();
            body->SetMass(totalMass * shape.massShare);
            // A fixed centre keeps the body's frame, and so the joint frames, the same whether the limb's
            // collider is on or off.
            body->SetCenterOfMass(shape.direction == 0 ? Vec3(0.0f)
                                                      : limb.boneAxis * ((shape.start + shape.length * 0.5f) * s));
        }
        body->SetKinematic(true);
        limb.transform.Reset(t);
        limb.body.Reset(body);
        limb.collider.Reset(col);
    }
    joints = std::make_unique<RagdollJointSet>();
    for (int i = 1; i < LimbCount; ++i) {
        Limb& limb = limbs[i];
        Transform* p = limbs[limb.parent].transform.Get();
        Transform* t = limb.transform.Get();
        Rigidbody* pb = limbs[limb.parent].body.Get();
        Rigidbody* cb = limb.body.Get();
        if (!p || !t || !pb || !cb) continue;
        limb.anchorInParent = p->InverseTransformPoint(t->Position());
        joints->Add(*pb, *cb, t->Position(), t->Rotation() * limb.boneAxis, kLimbs[i].swingLimit, kLimbs[i].twistLimit);
    }
    GetWorld().GetOrAddSystem<RagdollSystem>().Register(*this);
}

Rigidbody* Ragdoll::LimbBody(int limb) const { return limb >= 0 && limb < LimbCount ? limbs[limb].body.Get() : nullptr; }
Transform* Ragdoll::LimbBone(int limb) const {
    return limb >= 0 && limb < LimbCount ? limbs[limb].transform.Get() : nullptr;
}

void Ragdoll::SetPhysical(bool value) {
    if (!built) Build();
    if (!built || value == physical) return;
    physical = value;
    auto* animator = GetComponent<Animator>();
    if (physical) {
        if (animator) animator->SetEnabled(false);
        for (Limb& limb : limbs) {
            Rigidbody* body = limb.body.Get();
            if (!body) continue;
            body->SetKinematic(false);
            if (Collider* c = limb.collider.Get()) c->SetEnabled(true);
            body->SetVelocity(limb.velocity);
            body->SetAngularVelocity(Vec3(0.0f));
        }
        blendStart = -1.0f;
        return;
    }
    for (Limb& limb : limbs) {
        if (Transform* t = limb.transform.Get()) {
            limb.storedPosition = t->Position();
            limb.storedRotation = t->Rotation();
        }
        if (Rigidbody* body = limb.body.Get()) body->SetKinematic(true);
        if (Collider* c = limb.collider.Get()) c->SetEnabled(false);
    }
    if (animator) animator->SetEnabled(true);
    blendStart = GetWorld().GetTime().Now();
    tracked = false;
}

bool Ragdoll::IsBlendingBack() const {
    return !physical && blendStart >= 0.0f && GetWorld().GetTime().Now() - blendStart < blendBackTime;
}

void Ragdoll::SetVelocity(const Vec3& velocity) {
    for (Limb& limb : limbs)
        if (Rigidbody* body = limb.body.Get()) body->SetVelocity(velocity);
}

float Ragdoll::JointError() const {
    float worst = 0.0f;
    for (int i = 1; i < LimbCount; ++i) {
        const Limb& limb = limbs[i];
        Transform* p = limbs[limb.parent].transform.Get();
        Transform* t = limb.transform.Get();
        if (p && t) worst = std::max(worst, Math::Distance(p->TransformPoint(limb.anchorInParent), t->Position()));
    }
    return worst;
}

bool Ragdoll::IsLimp() const {
    for (const Limb& limb : limbs)
        if (const Rigidbody* body = limb.body.Get())
            if (body->IsInSimulation() && !body->IsKinematic()) return true;
    return false;
}

void Ragdoll::EnsureJoints() {
    if (!built || !joints) return;
    // Joints between kinematic limbs hold nothing, yet the solver walks every joint of the world for each island
    // of bodies: an animated body keeps them out of the simulation.
    if (IsLimp()) joints->Ensure(GetWorld());
    else joints->Remove();
}

bool Ragdoll::JointsInPlace() const { return joints && joints->InPlace(); }

void Ragdoll::OnDisable() {
    // Before the limbs' bodies leave the simulation (the world disables parents before children).
    if (joints) joints->Remove();
}

void Ragdoll::OnDestroy() {
    if (joints) joints->Remove();
}

void Ragdoll::TrackVelocities() {
    float dt = GetWorld().GetTime().DeltaTime();
    for (Limb& limb : limbs) {
        Transform* t = limb.transform.Get();
        if (!t) continue;
        Vec3 p = t->Position();
        limb.velocity = tracked && dt > 0.0f ? (p - limb.lastPosition) / dt : Vec3(0.0f);
        limb.lastPosition = p;
    }
    tracked = true;
}

void Ragdoll::BlendBack() {
    float t = 1.0f - (GetWorld().GetTime().Now() - blendStart) / (blendBackTime > 0.0f ? blendBackTime : 1e-6f);
    if (t <= 0.0f) {
        blendStart = -1.0f;
        return;
    }
    // The animated world pose of every limb first: moving a parent moves its children.
    std::array<Vec3, LimbCount> animPos{};
    std::array<Quat, LimbCount> animRot{};
    for (int i = 0; i < LimbCount; ++i)
        if (Transform* tr = limbs[i].transform.Get()) {
            animPos[i] = tr->Position();
            animRot[i] = tr->Rotation();
        }
    for (int i = 0; i < LimbCount; ++i) {
        Transform* tr = limbs[i].transform.Get();
        if (!tr) continue;
        if (i == 0) tr->SetPosition(Math::Lerp(animPos[0], limbs[0].storedPosition, t));
        tr->SetRotation(Math::Slerp(animRot[i], limbs[i].storedRotation, t));
    }
}

void Ragdoll::LateUpdate() {
    if (!built || physical) return;
    if (blendStart >= 0.0f) BlendBack();
    TrackVelocities();
}

}  // namespace Engine

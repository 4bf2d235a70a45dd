#include "engine/anim/HumanoidRig.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"

namespace Engine {

namespace {
// Rest offsets of each bone from its parent for a person 1.8 m tall (+x right, +y up, +z forward).
const Vec3 kRest[HumanBoneCount] = {
    {0.0f, 0.95f, 0.0f},    // Hips (from the character's root, at its feet)
    {0.0f, 0.10f, 0.0f},    // Spine
    {0.0f, 0.20f, 0.0f},    // Chest
    {0.0f, 0.22f, 0.0f},    // Neck
    {0.0f, 0.10f, 0.0f},    // Head
    {-0.18f, 0.18f, 0.0f},  // LeftUpperArm (shoulder)
    {0.0f, -0.28f, 0.0f},   // LeftLowerArm (elbow)
    {0.0f, -0.26f, 0.0f},   // LeftHand (wrist)
    {0.18f, 0.18f, 0.0f},   // RightUpperArm
    {0.0f, -0.28f, 0.0f},   // RightLowerArm
    {0.0f, -0.26f, 0.0f},   // RightHand
    {-0.1f, -0.05f, 0.0f},  // LeftUpperLeg (hip joint)
    {0.0f, -0.42f, 0.0f},   // LeftLowerLeg (knee)
    {0.0f, -0.42f, 0.0f},   // LeftFoot (ankle)
    {0.0f, -0.04f, 0.13f},  // LeftToes
    {0.1f, -0.05f, 0.0f},   // RightUpperLeg
    {0.0f, -0.42f, 0.0f},   // RightLowerLeg
    {0.0f, -0.42f, 0.0f},   // RightFoot
    {0.0f, -0.04f, 0.13f},  // RightToes
};

struct Limb {
    HumanBodyBones upper, lower, end;
};
using B = HumanBodyBones;
constexpr Limb kLimbs[AvatarIKGoalCount] = {{B::LeftUpperLeg, B::LeftLowerLeg, B::LeftFoot},
                                            {B::RightUpperLeg, B::RightLowerLeg, B::RightFoot},
                                            {B::LeftUpperArm, B::LeftLowerArm, B::LeftHand},
                                            {B::RightUpperArm, B::RightLowerArm, B::RightHand}};
}  // namespace

void HumanoidRig::Build() {
    if (built) return;
    built = true;
    Transform& root = GetTransform();
    float s = height > 0.1f ? height / 1.8f : 1.0f;
    for (int i = 0; i < HumanBoneCount; ++i) {
        const char* name = HumanBones::Name(static_cast<HumanBodyBones>(i));
        Transform* bone = root.FindDeep(name);
        if (!bone) {
            int p = HumanBones::Parent(i);
            Transform* parent = p < 0 ? &root : bones[p].Get();
            if (!parent) parent = &root;
            GameObject* go = GetWorld().CreateObject(name, parent);
            go->SetLayer(GetGameObject().Layer());
            bone = &go->GetTransform();
            bone->SetLocalPosition(kRest[i] * s);
            bone->SetLocalRotation(Math::Identity);
        }
        bones[i].Reset(bone);
        restPosition[i] = bone->LocalPosition();
        restRotation[i] = bone->LocalRotation();
    }
}

Transform* HumanoidRig::Bone(HumanBodyBones bone) const {
    int i = static_cast<int>(bone);
    return i >= 0 && i < HumanBoneCount ? bones[i].Get() : nullptr;
}

void HumanoidRig::ApplyPose(const HumanPose& pose) {
    if (!built) return;
    float s = height > 0.1f ? height / 1.8f : 1.0f;
    // Leaves first: marking a parent dirty then finds its children already dirty and stops there.
    for (int i = HumanBoneCount - 1; i >= 0; --i) {
        Transform* t = bones[i].Get();
        if (!t) continue;
        t->SetLocalRotation(restRotation[i] * pose.rotation[i]);
        if (i == 0) t->SetLocalPosition(restPosition[0] + pose.hipsOffset * s);
    }
}

void HumanoidRig::SolveIK(const std::array<IKGoal, AvatarIKGoalCount>& goals) {
    Transform& root = GetTransform();
    for (int g = 0; g < AvatarIKGoalCount; ++g) {
        const IKGoal& goal = goals[g];
        if (goal.positionWeight <= 0.0f && goal.rotationWeight <= 0.0f) continue;
        Transform* u = Bone(kLimbs[g].upper);
        Transform* l = Bone(kLimbs[g].lower);
        Transform* e = Bone(kLimbs[g].end);
        if (!u || !l || !e) continue;
        // Knees bend forward, elbows backward and out.
        Vec3 hint = g < 2 ? root.Forward() : -root.Forward() + root.Up() * -0.2f;
        TwoBoneIK::Solve(*u, *l, *e, goal, hint);
    }
}

}  // namespace Engine

#pragma once
// The standard humanoid skeleton as child objects of the character ("Hips", "Spine", ... "RightToes"). Bones
// that already exist below the character (a designer rig) are used as they are; missing ones are made in the
// rest pose of a person `height` metres tall, arms hanging. The animator writes poses and IK into it.
#include <array>

#include "engine/anim/HumanBodyBones.h"
#include "engine/anim/HumanPose.h"
#include "engine/anim/TwoBoneIK.h"
#include "engine/core/Component.h"

namespace Engine {

class HumanoidRig : public Behaviour {
public:
    float height = 1.8f;

    Transform* Bone(HumanBodyBones bone) const;
    // Bone rotations = rest rotation x pose rotation; the hips also move by the pose's offset.
    void ApplyPose(const HumanPose& pose);
    // Reaches hands and feet towards the goals (in AvatarIKGoal order) that have a weight.
    void SolveIK(const std::array<IKGoal, AvatarIKGoalCount>& goals);
    bool Built() const { return built; }
    void Build();

protected:
    void Awake() override { Build(); }

private:
    std::array<Ref<Transform>, HumanBoneCount> bones;
    std::array<Vec3, HumanBoneCount> restPosition{};
    std::array<Quat, HumanBoneCount> restRotation{};
    bool built = false;
};

}  // namespace Engine

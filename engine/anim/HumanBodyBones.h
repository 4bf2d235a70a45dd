#pragma once
// The humanoid bone set, the inverse-kinematics goals and the bone masks that animator layers use.
#include <cstdint>
#include <string>

namespace Engine {

enum class HumanBodyBones {
    Hips = 0,
    Spine,
    Chest,
    Neck,
    Head,
    LeftUpperArm,
    LeftLowerArm,
    LeftHand,
    RightUpperArm,
    RightLowerArm,
    RightHand,
    LeftUpperLeg,
    LeftLowerLeg,
    LeftFoot,
    LeftToes,
    RightUpperLeg,
    RightLowerLeg,
    RightFoot,
    RightToes,
    LastBone
};

constexpr int HumanBoneCount = static_cast<int>(HumanBodyBones::LastBone);

enum class AvatarIKGoal { LeftFoot = 0, RightFoot, LeftHand, RightHand };
constexpr int AvatarIKGoalCount = 4;

namespace HumanBones {

// Child-object name of each bone ("Hips", "LeftUpperArm", ...), and the bone it hangs from (-1 for the hips).
const char* Name(HumanBodyBones bone);
int Parent(int bone);
// The same bone on the other side of the body (itself for the spine chain).
int Mirror(int bone);

using Mask = uint32_t;
constexpr Mask AllBones = (1u << HumanBoneCount) - 1u;
inline Mask Bit(HumanBodyBones b) { return 1u << static_cast<int>(b); }
// Named masks: "full", "upperBody" (spine up, both arms), "arms", "rightArm", "leftArm", "head", "legs";
// false for an unknown name.
bool MaskFromName(const std::string& name, Mask& out);

}  // namespace HumanBones
}  // namespace Engine

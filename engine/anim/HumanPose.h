#pragma once
// A humanoid pose: one rotation per bone relative to the rig's rest pose, plus the hips' offset from rest.
#include <array>

#include "engine/anim/HumanBodyBones.h"
#include "engine/core/Math.h"

namespace Engine {

struct HumanPose {
    std::array<Quat, HumanBoneCount> rotation;
    Vec3 hipsOffset{0.0f};

    HumanPose() { rotation.fill(Math::Identity); }
    void Set(HumanBodyBones bone, float pitch, float yaw, float roll) {
        rotation[static_cast<size_t>(bone)] = Math::Euler(pitch, yaw, roll);
    }
    // Blends towards `other` by t on the bones of `mask` (the hips offset follows the hips bit).
    void BlendTowards(const HumanPose& other, float t, HumanBones::Mask mask = HumanBones::AllBones);
    // Left and right swapped, as seen in a mirror standing on the character's x axis.
    HumanPose Mirrored() const;
};

}  // namespace Engine

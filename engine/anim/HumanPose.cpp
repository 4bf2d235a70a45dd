/*
 * Blends poses bone by bone under a mask, and mirrors them left to right.
 */
#include "engine/anim/HumanPose.h"

namespace Engine {

void HumanPose::BlendTowards(const HumanPose& other, float t, HumanBones::Mask mask) {
    if (t <= 0.0f) return;
    if (t > 1.0f) t = 1.0f;
    for (int i = 0; i < HumanBoneCount; ++i) {
        if (!(mask & (1u << i))) continue;
        // A full blend copies the rotation exactly, without going through slerp.
        rotation[i] = t >= 1.0f ? other.rotation[i] : glm::slerp(rotation[i], other.rotation[i], t);
    }
    if (mask & HumanBones::Bit(HumanBodyBones::Hips)) hipsOffset += (other.hipsOffset - hipsOffset) * t;
}

HumanPose HumanPose::Mirrored() const {
    HumanPose m;
    for (int i = 0; i < HumanBoneCount; ++i) {
        const Quat& q = rotation[HumanBones::Mirror(i)];
        // Each bone takes its opposite's rotation, keeping the turn about x and reversing those
        // about y and z.
        m.rotation[i] = Quat(q.w, q.x, -q.y, -q.z);  // reflection through the x = 0 plane
    }
    m.hipsOffset = Vec3(-hipsOffset.x, hipsOffset.y, hipsOffset.z);
    return m;
}

}  // namespace Engine

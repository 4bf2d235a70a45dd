/*
 * Looks a bone up through the animator when that is humanoid, otherwise through the rig on the
 * same object; with neither the result is null, so callers must check.
 */
#include "game/weapons/Skeleton.h"

#include "engine/anim/Animator.h"
#include "engine/anim/HumanoidRig.h"
#include "engine/core/GameObject.h"

namespace App::Player::SkeletonEffect {

Engine::Transform* Skeleton::Bone(Engine::HumanBodyBones bone) const {
    if (const auto* animator = GetComponent<Engine::Animator>(); animator && animator->IsHuman())
        return animator->GetBoneTransform(bone);
    if (const auto* rig = GetComponent<Engine::HumanoidRig>()) return rig->Bone(bone);
    return nullptr;
}

}  // namespace App::Player::SkeletonEffect

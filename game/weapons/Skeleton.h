#pragma once
// On a skeleton template: where a fire attaches, and the skeleton's bones (its humanoid rig's, or its
// animator's when it has one).
#include "engine/anim/HumanBodyBones.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace App::Player::SkeletonEffect {

class Skeleton : public Engine::Behaviour {
public:
    Engine::Ref<Engine::Transform> fireParent;

    // Nothing for a bone the skeleton lacks.
    Engine::Transform* Bone(Engine::HumanBodyBones bone) const;
};

}  // namespace App::Player::SkeletonEffect

#pragma once
// How a body's bones pose a skeleton, and the templates used: a plain skeleton (killed by the laser eyes), a
// burned one (killed by fire) and the fire that keeps burning on it. Data asset:
//   {"type": "SkeletonMappingAsset", "fields": {"skeletonTemplate": "skeleton", ..., "items": [
//       {"bone": 0, "difference": [0, 0, 0]}, ...]}}
// `bone` is the humanoid bone's number (Hips 0, Spine 1, ... RightToes 18); `difference` is turned on top of the
// body bone's rotation (Euler degrees or a quaternion).
#include <vector>

#include "engine/anim/HumanBodyBones.h"
#include "engine/core/Math.h"
#include "engine/data/DataAsset.h"
#include "engine/data/TemplateRef.h"

namespace Engine {
template <class S>
class StructFields;
}

namespace App::Player::SkeletonEffect {

struct SkeletonMappingItem {
    Engine::HumanBodyBones bone = Engine::HumanBodyBones::Hips;
    Engine::Quat difference{1, 0, 0, 0};

    static void Describe(Engine::StructFields<SkeletonMappingItem>& f);
};

class SkeletonMappingAsset : public Engine::DataAsset {
public:
    Engine::TemplateRef skeletonTemplate;
    Engine::TemplateRef burnedSkeletonTemplate;
    Engine::TemplateRef skeletonFireTemplate;
    std::vector<SkeletonMappingItem> items;
};

}  // namespace App::Player::SkeletonEffect

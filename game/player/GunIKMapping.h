#pragma once
// Where the hands go on one kind of gun during the inverse-kinematics pass. A value: copied, never shared.
#include "engine/core/Math.h"
#include "engine/core/Transform.h"
#include "game/weapons/GunType.h"

namespace Engine {
template <class S>
class StructFields;
}

namespace App::Player {

struct GunIKMapping {
    GunType gunType = GunType::Unknown;
    bool useLeftHandIKOffset = false;
    Engine::Vec3 leftHandOffset{0.0f};
    bool useRightHandIK = false;
    Engine::Vec3 rightHandIKLocalPosition{0.0f};
    Engine::Quat rightHandIKLocalRotation{1, 0, 0, 0};

    GunIKMapping() = default;
    // Without a target the right hand is left to the animation.
    GunIKMapping(GunType gunType, const Engine::Transform* rightHandIKTarget);

    static void Describe(Engine::StructFields<GunIKMapping>& f);
};

}  // namespace App::Player

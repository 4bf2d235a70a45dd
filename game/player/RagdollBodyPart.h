#pragma once
// One physical limb of a humanoid, and its world pose at the moment the ragdoll ended (the pose the stand-up
// blends out of).
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"

namespace App::Player {

struct BodyPart {
    Engine::Ref<Engine::Transform> transform;
    Engine::Ref<Engine::Collider> collider;
    Engine::Ref<Engine::Rigidbody> body;
    Engine::Vec3 storedPosition{0.0f};
    Engine::Quat storedRotation{1, 0, 0, 0};
};

}  // namespace App::Player

#pragma once
// The shop cameras' way of moving: at most so far and so many degrees a frame, arriving exactly once closer.
#include "engine/core/Math.h"

namespace Engine {
class Transform;
}

namespace App::Camera {

struct CameraGlide {
    static void Towards(Engine::Transform& camera, const Engine::Vec3& position, const Engine::Quat& rotation,
                        float maxDistance, float maxDegrees);
};

}  // namespace App::Camera

/*
 * Steps position and rotation separately, each under its own limit, so one may arrive first; the
 * limits are per call, so callers scale them by frame time.
 */
#include "game/gui/CameraGlide.h"

#include "engine/core/Transform.h"

namespace App::Camera {

void CameraGlide::Towards(Engine::Transform& camera, const Engine::Vec3& position, const Engine::Quat& rotation,
                          float maxDistance, float maxDegrees) {
    camera.SetPositionAndRotation(Engine::Math::MoveTowards(camera.Position(), position, maxDistance),
                                  Engine::Math::RotateTowards(camera.Rotation(), rotation, maxDegrees));
}

}  // namespace App::Camera

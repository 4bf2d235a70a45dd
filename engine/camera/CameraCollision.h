#pragma once
// How camera rigs test for geometry between their pivot and the camera. InstallPhysics puts the physics world's
// ray cast here (world.Slot<CameraCollision>().raycast = ...): the first solid collider on the mask, triggers
// ignored. Without one (a world without physics), rigs do not collide.
#include <functional>

#include "engine/core/Math.h"

namespace Engine {

// True on a hit, with the distance along the (unit) direction; layerMask is a bit per layer.
using CameraRaycast = std::function<bool(const Vec3& origin, const Vec3& direction, float maxDistance, int layerMask,
                                         float& hitDistance)>;

struct CameraCollision {
    CameraRaycast raycast;
};

}  // namespace Engine

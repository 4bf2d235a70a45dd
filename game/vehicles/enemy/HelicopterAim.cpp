#include "game/vehicles/enemy/HelicopterAim.h"

#include <glm/geometric.hpp>

#include "engine/core/Transform.h"

namespace App::Vehicles {

namespace {

// Angles in [0, 360): those past the upper limit (toward 360 - top) stop at 360 - top, those past the lower
// limit stop at it. The half-turn decides which way an angle is past.
float ClampAngle(float angle, float low, float high) {
    if (angle > 180.0f && angle < 360.0f - low) return 360.0f - low;
    if (angle > high && angle <= 180.0f) return high;
    return angle;
}

}  // namespace

void HelicopterAim::Awake() {
    initialEuler = GetTransform().LocalEulerAngles();
    angles = initialEuler;
}

Engine::Vec3 HelicopterAim::ClampedAngles(const Engine::Vec3& localDirection) {
    if (!(glm::length(localDirection) > 1e-4f)) return Engine::Vec3(0.0f);
    const Engine::Vec3 euler = Engine::Math::EulerAngles(Engine::Math::LookRotation(glm::normalize(localDirection)));
    // A positive pitch looks down.
    const float pitch = ClampAngle(euler.x, MaxXTopAngle, MaxXBottomAngle);
    const float yaw = ClampAngle(euler.y, MaxYAngle, MaxYAngle);
    return Engine::Vec3(pitch, yaw, 0.0f);
}

void HelicopterAim::Update() {
    const Engine::Transform* target = virtualPlayerTransform.Get();
    if (!target) return;
    Engine::Transform& mount = GetTransform();
    const Engine::Transform* frame = mount.Parent();
    const Engine::Vec3 local = frame ? frame->InverseTransformPoint(target->Position()) : target->Position();
    const Engine::Vec3 turned = ClampedAngles(local - mount.LocalPosition());
    angles = Engine::Vec3(turned.x, turned.y, initialEuler.z);
    mount.SetLocalEulerAngles(angles);
}

}  // namespace App::Vehicles

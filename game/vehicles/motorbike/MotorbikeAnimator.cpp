/*
 * Derives a motorbike's visible pose from its speed, steering and wheel colliders. SetSpeed works
 * out the lean, writes it to the tilt object and then calls PlaceWheels, which carries each
 * collider's world pose into the root's frame, applies the lean and places the models there. The
 * order matters, because LeanedPoint and LeanedRotation read the tilt object's current rotation.
 * `lastTiltAngle` carries the lean from one call to the next, so an unforced change is spread over
 * several calls.
 */
#include "game/vehicles/motorbike/MotorbikeAnimator.h"

#include <algorithm>
#include <cmath>

#include "engine/core/World.h"
#include "engine/physics/WheelCollider.h"

namespace App::Vehicles::Motorbike {

namespace {
// A helper whose yaw reads as turned half round points the same way as the wheel.
float HandlebarYaw(float yaw) {
    // A yaw of 190 becomes 10 and one of 170 becomes -10, while 350 is left alone, being just 10
    // degrees the other way.
    const float magnitude = std::fabs(yaw);
    return magnitude > 90.0f && magnitude < 270.0f ? yaw - 180.0f : yaw;
}
}  // namespace

void MotorbikeAnimator::Awake() {
    // The rest position is the pivot of the lean, so it has to be taken before SetSpeed places the
    // wheels for the first time.
    if (const Engine::Transform* tilt = tiltObject.Get()) tiltRestPosition = tilt->LocalPosition();
    if (!initialized) {
        SetSpeed(0.0f, 0.0f, false);
        initialized = true;
    }
}

Engine::Vec3 MotorbikeAnimator::LeanedPoint(const Engine::Vec3& rootLocal) const {
    const Engine::Transform* tilt = tiltObject.Get();
    if (!tilt) return GetTransform().TransformPoint(rootLocal);
    // The point is turned about the pivot, not the root's origin: the offset from the pivot is
    // rotated and the pivot added back. Without a tilt object the point is only moved to world
    // space.
    return GetTransform().TransformPoint(tiltRestPosition + tilt->LocalRotation() * (rootLocal - tiltRestPosition));
}

Engine::Quat MotorbikeAnimator::LeanedRotation(const Engine::Quat& rootLocal) const {
    const Engine::Transform* tilt = tiltObject.Get();
    const Engine::Quat lean = tilt ? tilt->LocalRotation() : Engine::Math::Identity;
    return GetTransform().Rotation() * lean * rootLocal;
}

void MotorbikeAnimator::SetSpeed(float speed, float steerAngle, bool force) {
    // At 5 m/s with 2 degrees of steering and a `tiltCoeff` of 10 this is 125 * 2 / 10 = 25
    // degrees.
    float t = std::clamp(speed * speed * speed * steerAngle / tiltCoeff, -maxTiltAngle, maxTiltAngle);
    // A zero `tiltCoeff` with zero speed or steering divides 0 by 0, and clamp lets the resulting
    // NaN through.
    if (!std::isfinite(t)) t = 0.0f;
    // The cube keeps the sign of the speed, so it is undone in reverse: steering right gives a
    // negative lean both ways.
    const float lean = speed < 0.0f ? t : -t;
    if (force) {
        lastTiltAngle = lean;
    } else {
        // Uses the fixed step, so it expects one call per physics step: at 0.02 s and 100 degrees
        // a second the lean moves 2 degrees a call.
        const float step = tiltSpeed * GetWorld().GetTime().FixedDeltaTime();
        lastTiltAngle = Engine::Math::MoveTowards(lastTiltAngle, lean, step);
    }
    if (Engine::Transform* tilt = tiltObject.Get()) tilt->SetLocalRotation(Engine::Math::Euler(0.0f, 0.0f, lastTiltAngle));
    PlaceWheels();
}

void MotorbikeAnimator::PlaceWheels() {
    const Engine::Transform& root = GetTransform();
    // Taking the root's rotation off first lets LeanedRotation put the lean between the root and
    // the wheel.
    const Engine::Quat toRoot = Engine::Math::Inverse(root.Rotation());
    if (const Engine::WheelCollider* collider = backWheelCollider.Get()) {
        Engine::Vec3 position;
        Engine::Quat rotation;
        collider->GetWorldPose(position, rotation);
        const Engine::Vec3 at = LeanedPoint(root.InverseTransformPoint(position));
        if (Engine::Transform* model = backWheel.Get()) model->SetPositionAndRotation(at, LeanedRotation(toRoot * rotation));
        if (Engine::Transform* suspension = backWheelSuspension.Get())
            suspension->LookAt(at, tiltObject ? tiltObject->Up() : root.Up());
    }
    if (const Engine::WheelCollider* collider = frontWheelCollider.Get()) {
        Engine::Vec3 position;
        Engine::Quat rotation;
        collider->GetWorldPose(position, rotation);
        const Engine::Vec3 at = LeanedPoint(root.InverseTransformPoint(position));
        Engine::Transform* helper = frontWheelHelper.Get();
        // The helper must be placed before the handlebar is set below, which reads its yaw.
        if (helper) helper->SetPositionAndRotation(at, LeanedRotation(toRoot * rotation));
        if (Engine::Transform* container = frontWheelContainer.Get()) container->SetPosition(at);
        if (Engine::Transform* model = frontWheel.Get()) {
            // Only the spin about the axle: the steering is the handlebar's.
            const Engine::Transform& mount = collider->GetTransform();
            // The mount's rotation with the steering added; taking this off the collider's pose
            // leaves the spin alone.
            const Engine::Quat steered = Engine::Math::AngleAxis(collider->SteerAngle(), mount.Up()) * mount.Rotation();
            model->SetLocalRotation(Engine::Math::Inverse(steered) * rotation);
        }
        if (Engine::Transform* bar = handles.Get(); bar && helper)
            bar->SetLocalRotation(Engine::Math::Euler(0.0f, HandlebarYaw(helper->LocalEulerAngles().y), 0.0f));
    }
}

}  // namespace App::Vehicles::Motorbike

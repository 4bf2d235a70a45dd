/*
 * Places the camera in one of three ways, tried in this order: a glide to `rotatedTarget`, a fixed
 * view picked by `Switch`, or the damped chase. Update changes `Switch` on a key press,
 * FixedUpdate does the placing and refreshes `cameraDistance`, and LateUpdate holds the camera to
 * its fixed view between physics steps. `Switch` is the state that links them, and FixedView
 * brings it back to zero when it exceeds the list.
 */
#include "game/gui/VehicleCamera.h"

#include <cmath>

#include "engine/camera/CameraCollision.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"

namespace App::Camera {

namespace {
constexpr const char* SwitchViewKey = "c";
// How fast the camera glides onto a point the vehicle carries, per second of step time.
constexpr float GlideRate = 17.0f;
// How fast the camera turns to a fixed view, per second.
constexpr float FixedViewTurnRate = 5.0f;

// Signed difference to the target angle in -180..180.
float AngleDifference(float current, float target) {
    // The remainder keeps its sign and stays within one turn, so a single correction is enough:
    // from 350 to 10 it is -340, which becomes 20.
    float d = std::fmod(target - current, 360.0f);
    if (d > 180.0f) d -= 360.0f;
    if (d < -180.0f) d += 360.0f;
    return d;
}
}  // namespace

Engine::Transform* VehicleCamera::FixedView() {
    if (Switch <= 0) return nullptr;
    if (Switch > static_cast<int>(cameraSwitchView.size())) {
        // Left over from a vehicle with more views.
        Switch = 0;
        return nullptr;
    }
    // `Switch` counts from 1, so view 1 is element 0. An empty reference gives null, and the
    // caller falls through to the chase.
    return cameraSwitchView[static_cast<size_t>(Switch - 1)].Get();
}

void VehicleCamera::Update() {
    if (rotatedTarget || !GetWorld().Slot<Engine::Input>().GetKeyDown(SwitchViewKey)) return;
    ++Switch;
    // With two views the presses give 1, 2, then 0; with none, each press returns to 0.
    if (Switch > static_cast<int>(cameraSwitchView.size())) Switch = 0;
}

void VehicleCamera::FixedUpdate() {
    const float step = GetWorld().GetTime().DeltaTime();
    Engine::Transform* chased = target.Get();
    if (Engine::Transform* glideTo = rotatedTarget.Get()) {
        Glide(*glideTo, step);
        // The glide itself needs no target; only the reported distance does.
        if (chased) cameraDistance = Engine::Math::Distance(ChasedPoint(*chased), GetTransform().Position());
        return;
    }
    if (chased) Chase(*chased, step);
}

Engine::Vec3 VehicleCamera::ChasedPoint(const Engine::Transform& chased) const {
    return chased.Position() + Engine::Vec3(0.0f, height, 0.0f);
}

void VehicleCamera::Glide(const Engine::Transform& to, float step) {
    Engine::Transform& self = GetTransform();
    // A step of 0.02 s covers 0.34 of the remaining way. The clamp makes a long step land on the
    // point instead of overshooting it.
    const float t = Engine::Math::Clamp01(step * GlideRate);
    self.SetPosition(Engine::Math::Lerp(self.Position(), to.Position(), t));
    self.SetForward(Engine::Math::Lerp(self.Forward(), to.Forward(), t));
}

void VehicleCamera::Chase(const Engine::Transform& chased, float step) {
    Engine::Transform& self = GetTransform();
    // Must come before FixedView is asked, so that a bicycle goes on to the chase.
    if (vehicleType == Vehicles::VehicleType::Bicycle) Switch = 0;
    if (Engine::Transform* view = FixedView()) {
        self.SetPosition(view->Position());
        // The position jumps to the view at once while the rotation eases in, by a tenth of the
        // way in a step of 0.02 s.
        self.SetRotation(Engine::Math::Lerp(self.Rotation(), view->Rotation(), step * FixedViewTurnRate));
        cameraDistance = Engine::Math::Distance(ChasedPoint(chased), self.Position());
        return;
    }

    const Engine::Vec3 targetAngles = chased.EulerAngles();
    const float targetPitch = vehicleType == Vehicles::VehicleType::Bicycle ? Angle : targetAngles.x + Angle;
    const float targetYaw = targetAngles.y;
    const Engine::Vec3 angles = self.EulerAngles();
    float pitch = angles.x, yaw = angles.y;
    // The goals are written relative to the current angles so that the damping takes the short way
    // round: yaw 350 with target 10 gets the goal 370, not a swing back through 180.
    const float pitchGoal = pitch + AngleDifference(pitch, targetPitch);
    const float yawGoal = yaw + AngleDifference(yaw, targetYaw);
    pitch = Engine::Math::SmoothDamp(pitch, pitchGoal, xVelocity, smooth, step);
    yaw = Engine::Math::SmoothDamp(yaw, yawGoal, yVelocity, smooth, step);
    // A vehicle flung into NaN must not take the camera with it for good.
    if (!std::isfinite(pitch) || !std::isfinite(yaw)) {
        pitch = std::isfinite(targetPitch) ? targetPitch : 0.0f;
        yaw = std::isfinite(targetYaw) ? targetYaw : 0.0f;
        // These speeds carry over from step to step, so a NaN left in them would spoil the next
        // angles too.
        xVelocity = yVelocity = 0.0f;
    }
    const Engine::Quat rotation = Engine::Math::Euler(pitch, yaw, 0.0f);

    // Backwards along the camera's own view, so a camera placed on this line looks straight at the
    // chased point.
    const Engine::Vec3 direction = rotation * Engine::Vec3(0.0f, 0.0f, -1.0f);
    const Engine::Vec3 origin = ChasedPoint(chased);
    float reach = distance;
    const Engine::CameraRaycast& cast = GetWorld().Slot<Engine::CameraCollision>().raycast;
    float hit = 0.0f;
    // An empty mask, no raycast, a miss or a non-finite hit leaves the full distance. With
    // `distance` 5, a hit at 3 puts the camera 3 away.
    if (lineOfSightMask != 0 && cast && cast(origin, direction, distance, lineOfSightMask, hit) && std::isfinite(hit))
        reach = Engine::Math::Clamp(hit, 0.0f, distance);
    cameraDistance = reach;
    self.SetPositionAndRotation(origin + direction * reach, rotation);
}

void VehicleCamera::LateUpdate() {
    if (vehicleType == Vehicles::VehicleType::Bicycle || vehicleType == Vehicles::VehicleType::Gyroboard) {
        Switch = 0;
        return;
    }
    if (rotatedTarget) return;
    // Only the position is renewed here; the turn is left to the easing in Chase.
    if (Engine::Transform* view = FixedView()) GetTransform().SetPosition(view->Position());
}

}  // namespace App::Camera

/*
 * Turns view input into a pivot pose and a camera pose behind it. LateUpdate and Snap both go
 * through Place, which updates the stored yaw and pitch, moves the pivot, then casts backwards to
 * find how far the camera may sit. The stored angles rule: Place rewrites the pivot's rotation
 * from them, so a rotation set directly on the transform is lost, and SetYawPitch is the way to
 * turn the rig from code.
 */
#include "engine/camera/OrbitCamera.h"

#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/data/RunReport.h"

namespace Engine {

void OrbitCamera::SetAnchor(Transform* value) { anchor.Reset(value); }
void OrbitCamera::SetCamera(Transform* value) { cameraTransform.Reset(value); }
void OrbitCamera::SetInput(ICameraInput* value) { input.Reset(value); }

float OrbitCamera::Yaw() const { return GetTransform().EulerAngles().y; }

float OrbitCamera::Pitch() const {
    float x = GetTransform().EulerAngles().x;
    // Euler angles past 180 stand for negative ones: 350 becomes -10.
    return x > 180.0f ? x - 360.0f : x;
}

void OrbitCamera::SetYawPitch(float newYaw, float newPitch) {
    yaw = Math::Repeat(newYaw, 360.0f);
    pitch = Math::Clamp(newPitch, minPitch, maxPitch);
    // The pivot turns at once, so Yaw and Pitch agree with the new angles; the camera follows at
    // the next Place.
    GetTransform().SetRotation(Math::Euler(pitch, yaw, 0.0f));
}

void OrbitCamera::Awake() {
    // Start from the pose the designer gave the rig.
    Vec3 e = GetTransform().EulerAngles();
    yaw = e.y;
    // Unwrapped before clamping, or a rig tilted to 350 degrees would be clamped to 70 instead of
    // starting at -10.
    pitch = Math::Clamp(e.x > 180.0f ? e.x - 360.0f : e.x, minPitch, maxPitch);
    currentDistance = distance;
    // The callback captures no rig, so it stays usable after this one is destroyed.
    RunReport::AddSection(GetWorld(), ReportSection, [](World& world) { return Report(world); });
}

nlohmann::json OrbitCamera::Report(World& world) {
    // Asked at exit: the rig of the scene as it is then, if any.
    const auto* rig = world.FindObjectOfType<OrbitCamera>();
    if (!rig) return nlohmann::json{{"present", false}};
    const Transform* cam = rig->cameraTransform.Get();
    const Vec3 p = cam ? cam->Position() : rig->GetTransform().Position();
    return nlohmann::json{{"present", true},
                          {"position", {p.x, p.y, p.z}},
                          {"yaw", rig->Yaw()},
                          {"pitch", rig->Pitch()},
                          {"distance", rig->CurrentDistance()}};
}

void OrbitCamera::OnEnable() { Snap(); }

void OrbitCamera::Snap() { Place(0.0f, true); }

void OrbitCamera::LateUpdate() { Place(GetWorld().GetTime().DeltaTime(), false); }

void OrbitCamera::Place(float dt, bool snap) {
    Transform& pivot = GetTransform();
    if (ICameraInput* in = input.Get(); in && !snap && in->IsEnabled() && in->IsViewingActivated()) {
        // A turn that overflows (a huge input or speed) is dropped: the angles stay finite whatever comes in.
        const float dx = in->ViewX(), dy = in->ViewY();
        // Half input at 180 degrees per second over 0.02 s turns the rig by 1.8 degrees.
        const float turn = dx * yawSpeed * dt;
        if (std::isfinite(turn)) yaw = Math::Repeat(yaw + turn, 360.0f);
        // Pushing the view up looks up, which is a smaller pitch.
        const float tilt = (invertY ? dy : -dy) * pitchSpeed * dt;
        if (std::isfinite(tilt)) pitch += tilt;
    }
    // A bad angle may already be stored, from SetYawPitch or the starting pose, and would
    // otherwise carry over into every later frame.
    if (!std::isfinite(yaw)) yaw = 0.0f;
    if (!std::isfinite(pitch)) pitch = 0.0f;
    pitch = Math::Clamp(pitch, minPitch, maxPitch);
    const Quat rotation = Math::Euler(pitch, yaw, 0.0f);

    Vec3 position = pivot.Position();
    // Without an anchor the pivot stays where it is but still turns.
    if (Transform* a = anchor.Get()) {
        const Vec3 target = a->Position() + pivotOffset;
        position = snap || followSmoothTime <= 0.0f ? target
                                                    : Math::SmoothDamp(position, target, followVelocity, followSmoothTime, dt);
    }
    pivot.SetPositionAndRotation(position, rotation);

    const Vec3 back = rotation * Vec3(0.0f, 0.0f, -1.0f);
    // Never below minDistance, which also keeps the range of the clamp below in order.
    float d = distance > minDistance ? distance : minDistance;
    const CameraRaycast& cast = raycast ? raycast : GetWorld().Slot<CameraCollision>().raycast;
    float hit = 0.0f;
    if (cast && cast(position, back, d, collisionMask, hit) && std::isfinite(hit))
        d = Math::Clamp(hit - collisionOffset, minDistance, d);
    currentDistance = d;
    if (Transform* cam = cameraTransform.Get()) cam->SetPositionAndRotation(position + back * d, rotation);
}

}  // namespace Engine

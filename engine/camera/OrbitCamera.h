#pragma once
// Third-person orbit rig. Its own object is the rotating pivot: it sits on the anchor (plus pivotOffset) and
// turns by yaw and pitch from the camera input; the camera transform is placed `distance` behind it, pulled in
// when geometry lies between pivot and camera. Runs late in the frame so the anchor has moved first.
#include <nlohmann/json_fwd.hpp>

#include "engine/camera/CameraCollision.h"
#include "engine/camera/ICameraInput.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace Engine {

class Transform;
class World;

class OrbitCamera : public Behaviour {
public:
    // Designer fields.
    Ref<Transform> anchor;
    Ref<Transform> cameraTransform;
    Ref<ICameraInput> input;
    Vec3 pivotOffset{0.0f};
    float distance = 4.0f;
    float minDistance = 0.4f;
    float yawSpeed = 180.0f;    // degrees per second at full input
    float pitchSpeed = 120.0f;
    bool invertY = false;
    float minPitch = -40.0f;    // looking up
    float maxPitch = 70.0f;     // looking down
    float followSmoothTime = 0.0f;  // 0: stays exactly on the anchor
    float collisionOffset = 0.2f;   // kept between the camera and what it hits
    int collisionMask = -1;

    void SetAnchor(Transform* value);
    void SetCamera(Transform* value);
    void SetInput(ICameraInput* value);
    // Overrides the world's ray cast (CameraCollision) for this rig.
    void SetRaycast(CameraRaycast fn) { raycast = std::move(fn); }

    // Of the rotating transform (this object): yaw in [0, 360), pitch in (-180, 180].
    float Yaw() const;
    float Pitch() const;
    void SetYawPitch(float yaw, float pitch);
    // Distance from pivot to camera after the last collision test.
    float CurrentDistance() const { return currentDistance; }

    // The run report's "camera" section: where the rig's camera is (world position), its yaw and pitch in degrees
    // as above, and its distance from the pivot after collision.
    static constexpr const char* ReportSection = "camera";
    static nlohmann::json Report(World& world);

    // Jumps to the anchor and places the camera now.
    void Snap();

    void Awake() override;
    void OnEnable() override;
    void LateUpdate() override;

private:
    void Place(float deltaTime, bool snap);

    CameraRaycast raycast;
    float yaw = 0.0f;
    float pitch = 10.0f;
    float currentDistance = 0.0f;
    Vec3 followVelocity{0.0f};
};

}  // namespace Engine

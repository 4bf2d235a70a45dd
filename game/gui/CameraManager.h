#pragma once
// Keeps exactly one camera behaviour of the main camera enabled (none in the menu). Only the on-foot rig exists
// so far; the vehicle, helicopter and shop cameras join it with their features.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace App::Camera {

class RigCamera;

class CameraManager : public Engine::Behaviour {
public:
    Engine::Ref<RigCamera> rigCamera;
    Engine::Vec3 initialPosition{0.0f};
    Engine::Quat initialRotation{1.0f, 0.0f, 0.0f, 0.0f};

    void SetPlayerCamera() { SetRigCamera(); }
    void SetRigCamera();
    void SetMenuCamera();

    void Awake() override;
};

}  // namespace App::Camera

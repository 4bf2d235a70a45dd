#pragma once
// The view input the on-foot camera rig reads: two named axes scaled by the player's saved sensitivities, read
// afresh at every call so that a change on the options screen applies at once. The rig never moves the
// character, and no key or action reaches it.
#include <memory>
#include <string>

#include "engine/camera/ICameraInput.h"
#include "engine/core/Component.h"

namespace App::SaveSystem {
class SettingsSaveEntity;
}

namespace App::Camera {

class RigInputSource : public Engine::Behaviour, public Engine::ICameraInput {
public:
    // Names of the view axes; scene data may point them at the pointer axes of a desktop.
    std::string horizontalAxis = "Horizontal";
    std::string verticalAxis = "Vertical";
    // Cleared while the player has no control of the camera.
    bool controlled = true;

    bool IsEnabled() const override { return isEnabled; }
    void SetIsEnabled(bool value) { isEnabled = value; }
    float ViewX() const override;
    float ViewY() const override;
    bool IsViewingActivated() const override { return true; }
    float InputFromCameraAngle() const override { return inputFromCameraAngle; }
    void SetInputFromCameraAngle(float value) override { inputFromCameraAngle = value; }
    float InputFromAvatarAngle() const override { return inputFromAvatarAngle; }
    void SetInputFromAvatarAngle(float value) override { inputFromAvatarAngle = value; }

    void Awake() override;

private:
    float Sensitivity(bool x) const;

    std::shared_ptr<SaveSystem::SettingsSaveEntity> settingsSave;
    bool isEnabled = true;
    float inputFromCameraAngle = 0.0f;
    float inputFromAvatarAngle = 0.0f;
};

}  // namespace App::Camera

#pragma once
// The camera part of the options screen: two sensitivity sliders saved in the settings entity (never below
// MinSensitivity: a slider pulled lower snaps back and nothing is stored), and the view distance slider kept under
// the plain key "Sight", which sets the main camera's far clipping distance (Sight x 500 m, Sight at least 0.1).
// The sliders are optional; without them the stored view distance still sets the far clip when the screen starts.
// A stored "Sight" outside 0.1..1 is refused for 1 with one log line.
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace Engine {
class Camera;
class UISlider;
}  // namespace Engine
namespace App::SaveSystem {
class SettingsSaveEntity;
}

namespace App::Camera {

class PlayerCamera : public Engine::Behaviour {
public:
    static constexpr const char* SightKey = "Sight";
    static constexpr float DefaultSight = 1.0f;
    static constexpr float MinSight = 0.1f;
    static constexpr float MaxSight = 1.0f;
    static constexpr float FarClipPerSight = 500.0f;
    static constexpr float SpeedPerSensitivity = 400.0f;

    std::shared_ptr<SaveSystem::SettingsSaveEntity> settingsSave;
    Engine::Ref<Engine::Camera> Cam;
    Engine::Ref<Engine::UISlider> SensitivityAxisX;
    Engine::Ref<Engine::UISlider> SensitivityAxisY;
    Engine::Ref<Engine::UISlider> sightofviewSlider;
    bool visibleMouseCursor = true;
    float xSpeed = 0.0f;
    float ySpeed = 0.0f;

    // What the sliders' moves call.
    void OnSensitivityChanged();
    void OnSightChanged();

    // The stored view distance, checked.
    static float StoredSight();

    void Awake() override;
    void Start() override;
};

}  // namespace App::Camera

#pragma once
// What the character selector's buttons share: the selector, the panels and the cameras, and the way back to the
// main menu and its camera.
#include "engine/core/Ref.h"
#include "game/gui/buttons/PanelButton.h"

namespace App::Camera {
class CameraManager;
}
namespace App::GUI {
class PanelsManager;
}

namespace App::Player::CharacterSelector {

class PlayerSwitch;

class CharacterSelectorButtonBase : public GUI::PanelButton {
public:
    Engine::Ref<PlayerSwitch> playerSwitch;
    Engine::Ref<GUI::PanelsManager> panelsManager;
    Engine::Ref<Camera::CameraManager> cameraManager;

protected:
    void Awake() override;
    void BackToMainMenu();
};

}  // namespace App::Player::CharacterSelector

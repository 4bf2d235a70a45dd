#pragma once
// Leaves the gun shop: the focused model steps back, the camera goes back to the player (or to the menu's camera
// when leaving for the main menu) and `exitPanel` shows.
#include "engine/core/Ref.h"
#include "game/gui/buttons/PanelButton.h"
#include "game/gui/panels/PanelType.h"

namespace App::Camera {
class CameraManager;
}
namespace App::GUI {
class PanelsManager;
}

namespace App::Shop {

class GunSliderControl;

class ExitShoppingButton : public GUI::PanelButton {
public:
    GUI::PanelType exitPanel = GUI::PanelType::Game;
    Engine::Ref<GunSliderControl> sliderControl;
    Engine::Ref<Camera::CameraManager> cameraManager;
    Engine::Ref<GUI::PanelsManager> panelsManager;

    void Press() override;

protected:
    void Awake() override;
};

}  // namespace App::Shop

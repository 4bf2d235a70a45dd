#pragma once
// Leaves the clothes shop: the camera goes back (the menu camera when leaving for the main menu, else the
// player's), the exit panel shows, the clothes panel stops editing (which undoes an unbought preview), and back
// in the game the player has control again.
#include "engine/core/Ref.h"
#include "game/gui/buttons/PanelButton.h"
#include "game/gui/panels/PanelType.h"

namespace App::Camera {
class CameraManager;
}
namespace App::GUI {
class PanelsManager;
}
namespace App::Player::Clothes {
class ClothesPanel;
}

namespace App::Shop {

class ExitClothesShoppingButton : public GUI::PanelButton {
public:
    GUI::PanelType exitPanel = GUI::PanelType::Game;
    Engine::Ref<Camera::CameraManager> cameraManager;
    Engine::Ref<GUI::PanelsManager> panelsManager;
    Engine::Ref<Player::Clothes::ClothesPanel> clothesPanel;

    void Press() override;

protected:
    void Awake() override;
};

}  // namespace App::Shop

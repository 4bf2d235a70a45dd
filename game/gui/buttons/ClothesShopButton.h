#pragma once
// Enters the clothes shop on the designer-set kind of clothes: the clothes-shop camera frames the dress stand and
// the clothes-shop panel shows.
#include "engine/core/Ref.h"
#include "game/economy/ClothesKind.h"
#include "game/gui/buttons/PanelButton.h"

namespace App::Camera {
class CameraManager;
}
namespace App::Player::Clothes {
class ClothesPanel;
}

namespace App::GUI {

class PanelsManager;

class ClothesShopButton : public PanelButton {
public:
    Player::Clothes::ClothesKind defaultClothesKind = Player::Clothes::ClothesKind::Unsorted;
    Engine::Ref<Camera::CameraManager> cameraManager;
    Engine::Ref<PanelsManager> panelsManager;
    Engine::Ref<Player::Clothes::ClothesPanel> clothesPanel;

    void Press() override;

protected:
    void Awake() override;
};

}  // namespace App::GUI

/*
 * Switches both the panel and the camera to the character selector in one press. Each step is
 * skipped on its own if its manager is not there.
 */
#include "game/economy/CharacterSelectorButton.h"

#include "game/economy/PlayerSwitch.h"
#include "game/gui/CameraManager.h"
#include "game/gui/panels/PanelsManager.h"

namespace App::Player::CharacterSelector {

void CharacterSelectorButton::Press() {
    if (GUI::PanelsManager* panels = panelsManager.Get()) panels->ShowPanel(GUI::PanelType::CharacterSelector);
    if (Camera::CameraManager* cameras = cameraManager.Get()) cameras->SetClothesShopCamera();
}

}  // namespace App::Player::CharacterSelector

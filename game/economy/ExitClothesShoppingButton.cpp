/*
 * Undoes what entering the clothes shop set up, with exitPanel steering the camera, the panel
 * shown and whether control returns. Awake gathers the services, and Press skips those that are
 * absent.
 */
#include "game/economy/ExitClothesShoppingButton.h"

#include "game/core/ServiceLocator.h"
#include "game/economy/ClothesPanel.h"
#include "game/gui/CameraManager.h"
#include "game/gui/panels/PanelsManager.h"
#include "game/player/PlayerController.h"
#include "game/player/PlayerModel.h"

namespace App::Shop {

void ExitClothesShoppingButton::Awake() {
    // This override replaces the base Awake, so the base has to be called explicitly.
    GUI::PanelButton::Awake();
    cameraManager.Reset(ServiceLocator::Get<Camera::CameraManager>());
    panelsManager.Reset(ServiceLocator::Get<GUI::PanelsManager>());
    if (!clothesPanel) clothesPanel.Reset(ServiceLocator::Get<Player::Clothes::ClothesPanel>());
}

void ExitClothesShoppingButton::Press() {
    if (Camera::CameraManager* cameras = cameraManager.Get()) {
        if (exitPanel == GUI::PanelType::MainMenu) cameras->SetMenuCamera();
        else cameras->SetPlayerCamera();
    }
    if (GUI::PanelsManager* panels = panelsManager.Get()) panels->ShowPanel(exitPanel);
    // Switching to Unsorted makes the panel revert the kind it was editing.
    if (Player::Clothes::ClothesPanel* panel = clothesPanel.Get())
        panel->SetEditedClothesKind(Player::Clothes::ClothesKind::Unsorted);
    // Leaving for any other panel, such as the main menu, keeps the character uncontrolled.
    if (exitPanel != GUI::PanelType::Game) return;
    auto model = ServiceLocator::GetPlayerModel();
    Engine::GameObject* character = model ? model->CharacterObject.Get() : nullptr;
    if (auto* controller = character ? character->GetComponent<Player::PlayerController>() : nullptr)
        controller->controlled = true;
}

}  // namespace App::Shop

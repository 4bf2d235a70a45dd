/*
 * Opens the clothes shop from services looked up once in Awake, skipping each one that is missing.
 * The base Awake has to run as well, because it connects the click to Press.
 */
#include "game/gui/buttons/ClothesShopButton.h"

#include "game/core/ServiceLocator.h"
#include "game/economy/ClothesPanel.h"
#include "game/gui/CameraManager.h"
#include "game/gui/panels/PanelsManager.h"

namespace App::GUI {

void ClothesShopButton::Awake() {
    PanelButton::Awake();
    cameraManager.Reset(ServiceLocator::Get<Camera::CameraManager>());
    panelsManager.Reset(ServiceLocator::Get<PanelsManager>());
    clothesPanel.Reset(ServiceLocator::Get<Player::Clothes::ClothesPanel>(false));
}

void ClothesShopButton::Press() {
    // Set before the panel is shown, so the kind is already chosen when the shop appears.
    if (Player::Clothes::ClothesPanel* panel = clothesPanel.Get()) panel->SetEditedClothesKind(defaultClothesKind);
    if (Camera::CameraManager* cameras = cameraManager.Get()) cameras->SetClothesShopCamera();
    if (PanelsManager* panels = panelsManager.Get()) panels->ShowPanel(PanelType::ClothesShop);
}

}  // namespace App::GUI

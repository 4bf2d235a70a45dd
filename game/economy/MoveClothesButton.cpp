/*
 * Passes a press to the clothes manager as one step left or right in the kind of clothes the panel
 * is editing.
 */
#include "game/economy/MoveClothesButton.h"

#include "engine/core/GameObject.h"
#include "game/core/ServiceLocator.h"
#include "game/economy/ClothesManager.h"
#include "game/economy/ClothesPanel.h"

namespace App::Player::Clothes {

void MoveClothesButton::Awake() {
    GUI::PanelButton::Awake();
    // A panel above the button in the hierarchy comes before the one from the service locator.
    if (!clothesPanel) clothesPanel.Reset(GetGameObject().GetComponentInParent<ClothesPanel>());
    if (!clothesPanel) clothesPanel.Reset(ServiceLocator::Get<ClothesPanel>());
}

void MoveClothesButton::Press() {
    ClothesPanel* panel = clothesPanel.Get();
    ClothesManager* manager = panel ? panel->clothesManager.Get() : clothesManager.Get();
    // Unsorted is treated as no kind to flip through, so the press ends here.
    if (!panel || !manager || panel->EditedClothesKind() == ClothesKind::Unsorted) return;
    if (direction == MoveClothesButtonDirection::Left) manager->MoveLeft(panel->EditedClothesKind());
    else manager->MoveRight(panel->EditedClothesKind());
}

}  // namespace App::Player::Clothes

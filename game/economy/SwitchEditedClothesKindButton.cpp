/*
 * Hands this button's kind of clothes to a panel when pressed, and does nothing without one.
 */
#include "game/economy/SwitchEditedClothesKindButton.h"

#include "engine/core/GameObject.h"
#include "game/core/ServiceLocator.h"
#include "game/economy/ClothesPanel.h"

namespace App::Player::Clothes {

void SwitchEditedClothesKindButton::Awake() {
    GUI::PanelButton::Awake();
    // A panel assigned beforehand is kept; otherwise the parents are searched, and the service
    // locator is asked last.
    if (!clothesPanel) clothesPanel.Reset(GetGameObject().GetComponentInParent<ClothesPanel>());
    if (!clothesPanel) clothesPanel.Reset(ServiceLocator::Get<ClothesPanel>());
}

void SwitchEditedClothesKindButton::Press() {
    if (ClothesPanel* panel = clothesPanel.Get()) panel->SetEditedClothesKind(clothesKind);
}

}  // namespace App::Player::Clothes

/*
 * Shows whether the current item is to be bought or worn, and passes a press on to the clothes
 * manager. SetItem records the item that Press later tests, while the kind and the manager come
 * from the panel.
 */
#include "game/economy/WearClothesButton.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/core/ServiceLocator.h"
#include "game/economy/ClothesItem.h"
#include "game/economy/ClothesManager.h"
#include "game/economy/ClothesPanel.h"
#include "engine/ui/NumberFormat.h"

namespace App::Player::Clothes {

void WearClothesButton::Awake() {
    GUI::PanelButton::Awake();
    if (!label) label.Reset(GetGameObject().GetComponentInChildren<Engine::Text>(true));
    if (!clothesPanel) clothesPanel.Reset(GetGameObject().GetComponentInParent<ClothesPanel>());
    if (!clothesPanel) clothesPanel.Reset(ServiceLocator::Get<ClothesPanel>());
}

void WearClothesButton::SetItem(ClothesItem* item) {
    // Recorded before the label is checked, so Press knows the item even when there is no text to
    // update.
    clothesItem.Reset(item);
    Engine::Text* text = label.Get();
    if (!text) return;
    // A null item is the empty choice and has no price to show.
    if (!item || item->buyed) text->SetText("Wear");
    else text->SetText("Buy $" + Engine::FormatN0(int64_t{item->price}));
}

void WearClothesButton::Press() {
    ClothesPanel* panel = clothesPanel.Get();
    ClothesManager* manager = panel ? panel->clothesManager.Get() : clothesManager.Get();
    if (!panel || !manager) return;
    const ClothesKind kind = panel->EditedClothesKind();
    if (kind == ClothesKind::Unsorted) return;
    // The purchase has to come before the wearing. Wearing is asked for whatever the purchase led
    // to, so the manager decides what happens to an item that is still not bought.
    if (ClothesItem* item = clothesItem.Get(); item && !item->buyed) manager->TryBuyCurrentItem(kind);
    manager->TryWearCurrentItem(kind);
}

}  // namespace App::Player::Clothes

/*
 * Keeps the clothes shop's label, wear button and worn marker in step with one ClothesManager.
 * Awake subscribes to character switches, which swap the manager, and to the manager's OnAction,
 * which redraws the panel. UpdatePanel draws from the manager's present state, and
 * SetEditedClothesKind picks the kind it draws. An actionToken of 0 means that no manager is
 * subscribed to.
 */
#include "game/economy/ClothesPanel.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/core/ServiceLocator.h"
#include "game/economy/ClothesItem.h"
#include "game/economy/ClothesManager.h"
#include "game/economy/WearClothesButton.h"
#include "game/player/PlayerModel.h"

namespace App::Player::Clothes {

void ClothesPanel::Awake() {
    if (!wearClothesButton) wearClothesButton.Reset(GetGameObject().GetComponentInChildren<WearClothesButton>(true));
    playerModel = ServiceLocator::GetPlayerModel();
    if (playerModel)
        switchToken = playerModel->OnSwitch.Subscribe(this, [this](PlayerModel*) { FollowCurrentCharacter(); });
    // A manager set beforehand still goes through SetClothesManager, because that is where the
    // subscription is made.
    if (!clothesManager) FollowCurrentCharacter();
    else SetClothesManager(clothesManager.Get());
}

void ClothesPanel::OnDestroy() {
    if (ClothesManager* manager = clothesManager.Get()) manager->OnAction.Unsubscribe(actionToken);
    if (playerModel) playerModel->OnSwitch.Unsubscribe(switchToken);
}

void ClothesPanel::FollowCurrentCharacter() {
    ClothesManager* manager = playerModel ? playerModel->ClothesManager.Get() : nullptr;
    // The token test lets a manager that is already stored, but not yet subscribed to, through.
    if (manager != clothesManager.Get() || !actionToken) SetClothesManager(manager);
}

void ClothesPanel::SetClothesManager(ClothesManager* manager) {
    if (ClothesManager* old = clothesManager.Get(); old && actionToken) old->OnAction.Unsubscribe(actionToken);
    actionToken = 0;
    clothesManager.Reset(manager);
    if (manager) actionToken = manager->OnAction.Subscribe(this, [this] { UpdatePanel(); });
}

void ClothesPanel::SetEditedClothesKind(ClothesKind value) {
    if (value == editedClothesKind) return;
    if (!clothesManager) FollowCurrentCharacter();
    ClothesManager* manager = clothesManager.Get();
    // The preview is undone before editedClothesKind changes, while the old kind is still known.
    if (editedClothesKind != ClothesKind::Unsorted && manager) manager->RevertItem(editedClothesKind);
    editedClothesKind = value;
    UpdatePanel();
}

void ClothesPanel::UpdatePanel() {
    ClothesManager* manager = clothesManager.Get();
    ClothesItem* shown = nullptr;
    ClothesItem* worn = nullptr;
    if (editedClothesKind != ClothesKind::Unsorted && manager) {
        shown = manager->GetActiveItem(editedClothesKind);
        worn = manager->GetWearedItem(editedClothesKind);
    }
    if (Engine::Text* label = clothesKindLabel.Get()) label->SetText(ClothesKindName(editedClothesKind));
    // With a hat worn and none shown, shown is null and worn is set, so the button appears with a
    // null item. With neither, the marker appears instead.
    const bool canChange = (!shown || !shown->weared) && (shown || worn) && editedClothesKind != ClothesKind::Unsorted;
    if (WearClothesButton* button = wearClothesButton.Get()) {
        if (canChange) button->SetItem(shown);
        button->GetGameObject().SetActive(canChange);
    }
    if (Engine::GameObject* marker = wearedLabel.Get()) marker->SetActive(!canChange);
}

}  // namespace App::Player::Clothes

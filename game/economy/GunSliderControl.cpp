/*
 * Moves the focus along a row of shop items and tells the item view and the camera where it is.
 * Run, MoveLeft and MoveRight find the present place with FocusedIndex and pass the new one to
 * FocusAt, which alone gives focus. Focus has two parts, the focusedItem reference and the item's
 * own Focused flag. Stop clears only the flag, so the next Run starts at the first item while the
 * camera methods still use the last one.
 */
#include "game/economy/GunSliderControl.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/core/ServiceLocator.h"
#include "game/economy/ShopSounds.h"
#include "game/economy/shop/AbstractShopItem.h"
#include "game/economy/shop/AbstractShopItemView.h"

namespace App::Shop {

void GunSliderControl::Awake() {
    // Only an empty row is filled from the descendants; a row set beforehand keeps its own items
    // and order.
    if (items.empty())
        for (AbstractShopItem* item : GetGameObject().GetComponentsInChildren<AbstractShopItem>(true))
            items.emplace_back(item);
    // Sets the reference but not the flag: the camera has a target, yet FocusedIndex still depends
    // on the item's Focused.
    if (!focusedItem && !items.empty()) focusedItem = items.front();
    if (!itemView) itemView.Reset(ServiceLocator::Get<AbstractShopItemView>(false));
    if (!shopSounds) shopSounds.Reset(ServiceLocator::Get<ShopSounds>(false));
}

// Gives -1 for no item, an item whose flag is off, or an item outside the row.
int GunSliderControl::FocusedIndex() const {
    const AbstractShopItem* focused = focusedItem.Get();
    if (!focused || !focused->Focused) return -1;
    for (size_t i = 0; i < items.size(); ++i)
        if (items[i].Get() == focused) return static_cast<int>(i);
    return -1;
}

void GunSliderControl::FocusAt(size_t index) {
    // The old flag is cleared before the new one is set, so focusing the same item again, as Run
    // may do, leaves it focused.
    if (AbstractShopItem* old = focusedItem.Get()) old->Focused = false;
    AbstractShopItem* item = items[index].Get();
    focusedItem.Reset(item);
    if (!item) return;
    item->Focused = true;
    // The panel may have been made after the row.
    if (!itemView) itemView.Reset(ServiceLocator::Get<AbstractShopItemView>(false));
    if (AbstractShopItemView* view = itemView.Get()) view->Focus(item);
}

void GunSliderControl::Run() {
    if (items.empty()) return;
    const int index = FocusedIndex();
    FocusAt(index < 0 ? 0 : static_cast<size_t>(index));
}

void GunSliderControl::Stop() {
    if (AbstractShopItem* item = focusedItem.Get()) item->Focused = false;
}

void GunSliderControl::MoveRight() {
    if (ShopSounds* sounds = shopSounds.Get()) sounds->Play(sounds->slideSound);
    if (items.empty()) return;
    const int index = FocusedIndex();
    // With four items, index 3 goes to (3 + 1) % 4 = 0.
    FocusAt(index < 0 ? 0 : (static_cast<size_t>(index) + 1) % items.size());
}

void GunSliderControl::MoveLeft() {
    if (ShopSounds* sounds = shopSounds.Get()) sounds->Play(sounds->slideSound);
    if (items.empty()) return;
    const int index = FocusedIndex();
    // Both 0 and -1 lead to the last item, index 3 of four. Testing first keeps the unsigned
    // subtraction from going below zero.
    FocusAt(index <= 0 ? items.size() - 1 : static_cast<size_t>(index) - 1);
}

Engine::Vec3 GunSliderControl::GetTargetCameraPosition() const {
    const AbstractShopItem* item = focusedItem.Get();
    const Engine::Transform* model = item ? &item->GetTransform() : nullptr;
    // An item without a parent serves as its own stand.
    const Engine::Transform* stand = model && model->Parent() ? model->Parent() : model;
    return (stand ? stand->Position() : GetTransform().Position()) + cameraOffset;
}

Engine::Quat GunSliderControl::GetTargetCameraRotation() const {
    // The camera sits at the stand plus the offset, so the negated offset points back at the
    // stand: (0, 0, -2) gives a view along (0, 0, 2).
    return Engine::Math::LookRotation(-cameraOffset, Engine::Math::Up);
}

}  // namespace App::Shop

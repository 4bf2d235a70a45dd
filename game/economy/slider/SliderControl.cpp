/*
 * Places the row from a fractional item index and keeps one item focused. MoveIndex sets position
 * and lastFloatIndex from currentIndex; MoveTo rounds that fraction to a new currentIndex and
 * leaves the travel to MoveToAnimation. Update derives the focus from where the row really stands,
 * so drags, glides and jumps all share one path to the item view.
 */
#include "game/economy/slider/SliderControl.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/core/ServiceLocator.h"
#include "game/economy/shop/AbstractShopItem.h"
#include "game/economy/shop/AbstractShopItemView.h"
#include "game/economy/slider/MoveToAnimation.h"

namespace App::Shop::Slider {

void SliderControl::Awake() {
    if (!moveToAnimation) moveToAnimation.Reset(GetComponent<MoveToAnimation>());
    // The true argument is there to take in inactive children as well. Their order in the list is
    // their order in the row.
    if (items.empty())
        for (AbstractShopItem* item : GetGameObject().GetComponentsInChildren<AbstractShopItem>(true))
            items.emplace_back(item);
    if (!itemView) itemView.Reset(ServiceLocator::Get<AbstractShopItemView>(false));
    initPosition = GetTransform().Position();
}

void SliderControl::Start() { FixToCurrent(); }

// The row moves against the index, so a higher index shifts it by minus itemDistance. With three
// items and a multiplier of 0.25, index 2.4 becomes 2.1, which at a spacing of 20 is 42 units from
// the start. An empty row is treated as having one item.
Engine::Vec3 SliderControl::GetTargetPosition(float index) const {
    const float last = static_cast<float>(std::max<size_t>(items.size(), 1) - 1);
    if (index < 0.0f) index *= overEdgeMotionMultiplier;
    else if (index > last) index = last + (index - last) * overEdgeMotionMultiplier;
    return initPosition - index * itemDistance;
}

void SliderControl::MoveIndex(float indexMotion) {
    lastFloatIndex = static_cast<float>(currentIndex) - indexMotion;
    GetTransform().SetPosition(GetTargetPosition(lastFloatIndex));
}

int SliderControl::GetTargetIndex(ItemSliderDirection direction) const {
    float index = 0.0f;
    switch (direction) {
        case ItemSliderDirection::Left: index = std::floor(lastFloatIndex); break;
        case ItemSliderDirection::Right: index = std::ceil(lastFloatIndex); break;
        // Halves go to the even neighbour (the default rounding mode).
        case ItemSliderDirection::Auto: index = std::nearbyint(lastFloatIndex); break;
    }
    // Checked before the clamp, because size() - 1 would wrap around on an empty list.
    if (!std::isfinite(index) || items.empty()) return 0;
    return static_cast<int>(std::clamp(index, 0.0f, static_cast<float>(items.size() - 1)));
}

void SliderControl::MoveTo(ItemSliderDirection direction) {
    currentIndex = GetTargetIndex(direction);
    if (MoveToAnimation* animation = moveToAnimation.Get())
        animation->MoveTo(GetTargetPosition(static_cast<float>(currentIndex)), speed * glm::length(itemDistance));
}

void SliderControl::MoveLeft() {
    // The small nudge makes the rounding pick the neighbour: from 2 the index becomes 1.99 and
    // floor gives 1. From 0 it becomes -0.01, floor gives -1, and the clamp brings it back to 0.
    MoveIndex(0.01f);
    MoveTo(ItemSliderDirection::Left);
}

void SliderControl::MoveRight() {
    MoveIndex(-0.01f);
    MoveTo(ItemSliderDirection::Right);
}

void SliderControl::StopMove() {
    if (MoveToAnimation* animation = moveToAnimation.Get()) animation->Stop();
}

void SliderControl::FocusItem(AbstractShopItem* item) {
    if (!item) return;
    // Set even when the item is already the focused one, which restores a flag cleared elsewhere;
    // the view is told only on a change.
    item->Focused = true;
    AbstractShopItem* previous = focusedItem.Get();
    if (previous == item) return;
    if (previous) previous->Focused = false;
    focusedItem.Reset(item);
    if (AbstractShopItemView* view = itemView.Get()) view->Focus(item);
}

void SliderControl::FixTo(int targetIndex) {
    if (targetIndex < 0 || targetIndex >= static_cast<int>(items.size())) return;
    GetTransform().SetPosition(GetTargetPosition(static_cast<float>(targetIndex)));
    currentIndex = targetIndex;
    lastFloatIndex = static_cast<float>(targetIndex);
    FocusItem(items[static_cast<size_t>(targetIndex)].Get());
}

void SliderControl::OnUpdateValues(AbstractShopItem*) {
    if (AbstractShopItemView* view = itemView.Get()) view->UpdateView();
}

void SliderControl::Update() {
    const Engine::Vec3 position = GetTransform().Position();
    const float half = glm::length(itemDistance) / 2.0f;
    for (size_t i = 0; i < items.size(); ++i) {
        // Slots are a full spacing apart and the test is strict, so at most one item matches for a
        // nonzero spacing. Exactly halfway none does, and the old focus stays.
        if (glm::length(initPosition - static_cast<float>(i) * itemDistance - position) < half) {
            FocusItem(items[i].Get());
            break;
        }
    }
    // Runs once, in the second Update: the row jumps to the first selected item and the view is
    // refreshed. The counter stops at 2 so this cannot recur.
    if (updateCount == 1) {
        for (size_t i = 0; i < items.size(); ++i) {
            const AbstractShopItem* item = items[i].Get();
            if (item && item->IsSelected()) {
                FixTo(static_cast<int>(i));
                break;
            }
        }
        if (AbstractShopItemView* view = itemView.Get()) view->UpdateView();
    }
    if (updateCount < 2) ++updateCount;
}

}  // namespace App::Shop::Slider

#pragma once
// The gun shop's carousel: the shop items among its descendants in a row, one focused at a time, browsed with the
// panel's left and right buttons, cyclically. The gun-shop camera looks at the focused item's stand from
// `cameraOffset` beside it, and the item view shows the focused item.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace App::Shop {

class AbstractShopItem;
class AbstractShopItemView;
class ShopSounds;

class GunSliderControl : public Engine::Behaviour {
public:
    std::vector<Engine::Ref<AbstractShopItem>> items;
    Engine::Ref<AbstractShopItemView> itemView;
    // The focused item; its parent is the stand the camera frames.
    Engine::Ref<AbstractShopItem> focusedItem;
    Engine::Ref<ShopSounds> shopSounds;
    Engine::Vec3 cameraOffset{0.0f, 0.0f, -2.0f};

    // Entering the shop: the first item, unless one is focused already.
    void Run();
    // Leaving it: the focused model steps back.
    void Stop();
    void MoveLeft();
    void MoveRight();
    // The focused item's stand (the carousel itself while nothing is focused) plus the camera offset.
    Engine::Vec3 GetTargetCameraPosition() const;
    // Looking back along the offset, world up as up.
    Engine::Quat GetTargetCameraRotation() const;

    void Awake() override;

private:
    void FocusAt(size_t index);
    int FocusedIndex() const;
};

}  // namespace App::Shop

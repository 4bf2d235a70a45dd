#pragma once
// The touch carousel's row: the shop items among its descendants stand `itemDistance` apart, and the row slides
// so that the item at `currentIndex` stands where the row stood at creation. A drag moves it by a fraction of an
// item (beyond either end only `overEdgeMotionMultiplier` as far), a release glides it to a whole item at `speed`
// item spacings per second, and the item whose slot is nearest the middle is the focused one, shown by the item
// view.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace App::Shop {
class AbstractShopItem;
class AbstractShopItemView;
}  // namespace App::Shop

namespace App::Shop::Slider {

class MoveToAnimation;

enum class ItemSliderDirection : int32_t { Left = 0, Right = 1, Auto = 2 };

class SliderControl : public Engine::Behaviour {
public:
    float speed = 2.0f;
    Engine::Vec3 itemDistance{20.0f, 0.0f, 0.0f};
    float overEdgeMotionMultiplier = 0.25f;
    Engine::Ref<MoveToAnimation> moveToAnimation;
    std::vector<Engine::Ref<AbstractShopItem>> items;
    Engine::Ref<AbstractShopItemView> itemView;
    int currentIndex = 0;
    Engine::Ref<AbstractShopItem> focusedItem;
    Engine::Vec3 initPosition{0.0f};
    float lastFloatIndex = 0.0f;
    int updateCount = 0;

    void MoveTo(ItemSliderDirection direction);
    // One item back / on.
    void MoveLeft();
    void MoveRight();
    // The row jumps to `indexMotion` items before the current one (a drag).
    void MoveIndex(float indexMotion);
    void FixTo(int targetIndex);
    void FixToCurrent() { FixTo(currentIndex); }
    void FocusItem(AbstractShopItem* item);
    AbstractShopItem* GetFocusedItem() const { return focusedItem.Get(); }
    void StopMove();
    int GetTargetIndex(ItemSliderDirection direction) const;
    Engine::Vec3 GetTargetPosition(float index) const;
    // Refreshes the item view (bound to the items' events in the scene).
    void OnUpdateValues(AbstractShopItem* item);

    void Awake() override;
    void Start() override;
    void Update() override;
};

}  // namespace App::Shop::Slider

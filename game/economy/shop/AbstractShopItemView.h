#pragma once
// The shop panel's view of the focused item: its name, its price, the buy (or upgrade) button, the locked label,
// and for items that can be chosen the select button and the selected marker. It follows every purchase of the
// items under `shopItemsParent` while it is enabled, so the panel shows what the purchase changed.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace Engine {
class GameObject;
class Text;
class UILabel;
}  // namespace Engine

namespace App::Shop {

class AbstractShopItem;
class BuyShopItemButton;
class LockedShopItemLabel;
class SelectShopItemButton;

class AbstractShopItemView : public Engine::Behaviour {
public:
    static constexpr const char* PricePrefix = "￥";

    Engine::Ref<Engine::GameObject> selectedLabelGO;
    Engine::Ref<Engine::Text> nameLabel;
    Engine::Ref<Engine::UILabel> priceLabel;
    Engine::Ref<Engine::Text> PriceText;
    Engine::Ref<Engine::GameObject> shopItemsParent;
    std::vector<Engine::Ref<AbstractShopItem>> shopItems;
    Engine::Ref<AbstractShopItem> focusedItem;
    Engine::Ref<SelectShopItemButton> selectButton;
    Engine::Ref<BuyShopItemButton> buyButton;
    Engine::Ref<LockedShopItemLabel> lockedLabel;

    void Focus(AbstractShopItem* item);
    template <class T>
    T* GetFocusedItem() const {
        return dynamic_cast<T*>(focusedItem.Get());
    }
    virtual void UpdateView();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void FindItems();
    struct Subscription {
        Engine::Ref<AbstractShopItem> item;
        int select = 0, buy = 0, upgrade = 0;
    };
    std::vector<Subscription> subscriptions;
};

}  // namespace App::Shop

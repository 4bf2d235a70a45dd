#pragma once
// One thing a shop sells, sitting on its model in the shop's row: its price, its upgrade steps, and the purchase
// itself against the save tree. Select, Buy and Upgrade are what the buttons call; they play the shop's sounds,
// raise the item's events, and a purchase the player cannot pay opens the advertising layer's coin offer.
#include <string>
#include <typeinfo>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

namespace App::Shop {

class ShopSounds;

class AbstractShopItem : public Engine::Behaviour {
public:
    using ShopItemEvent = Engine::Event<AbstractShopItem&>;
    using ShopItemEventHandler = ShopItemEvent::Handler;
    static constexpr const char* NotUpgradableWarning = "Shop item is not upgradable.";

    std::string itemName;
    std::string itemLabel;
    int price = 0;
    int minLevel = 0;
    std::vector<int> upgradePrices;
    Engine::Ref<ShopSounds> shopSounds;
    // The item shown in the carousel.
    bool Focused = false;
    ShopItemEvent OnSelect;
    ShopItemEvent OnBuy;
    ShopItemEvent OnUpgrade;

    virtual bool IsBuyed() const = 0;
    virtual bool IsSelected() const = 0;
    virtual bool IsLocked() const = 0;
    virtual int GetUpgradeLevel() const = 0;
    // The view class that shows the item.
    virtual const std::type_info& GetViewType() const = 0;
    // Whether choosing the item (as opposed to buying it) means anything; a view offers its select button only
    // for such items.
    virtual bool IsSelectable() const { return true; }

    void Select();
    void Buy();
    void Upgrade();
    bool IsUpgradable() const;
    int GetUpgradePrice() const;

protected:
    virtual bool SelectItem() = 0;
    virtual bool BuyItem() = 0;
    virtual bool UpgradeItem() = 0;
    void Awake() override;

private:
    void PlaySound(std::string ShopSounds::*sound);
};

}  // namespace App::Shop

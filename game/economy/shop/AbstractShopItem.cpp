/*
 * Select, Buy and Upgrade wrap the protected SelectItem, BuyItem and UpgradeItem: the derived
 * class carries out the change and returns whether it took place, and only then is the matching
 * event raised. Listeners therefore read the item as it stands after the change.
 */
#include "game/economy/shop/AbstractShopItem.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "game/ads/CoinRewardOffer.h"
#include "game/core/ServiceLocator.h"
#include "game/economy/ShopSounds.h"

namespace App::Shop {

void AbstractShopItem::Awake() {
    if (!shopSounds) shopSounds.Reset(ServiceLocator::Get<ShopSounds>(false));
}

// The argument is a pointer to a member, so the caller names the sound without needing a
// ShopSounds object; without one, nothing plays.
void AbstractShopItem::PlaySound(std::string ShopSounds::*sound) {
    if (ShopSounds* sounds = shopSounds.Get()) sounds->Play(sounds->*sound);
}

void AbstractShopItem::Select() {
    if (SelectItem()) OnSelect.Invoke(*this);
}

void AbstractShopItem::Buy() {
    if (BuyItem()) {
        PlaySound(&ShopSounds::buySound);
        OnBuy.Invoke(*this);
        return;
    }
    Ads::CoinRewardOffer::Open(GetWorld());
    PlaySound(&ShopSounds::NoMoneySound);
}

void AbstractShopItem::Upgrade() {
    if (!IsUpgradable()) {
        Engine::Log::Warning(NotUpgradableWarning);
        return;
    }
    if (UpgradeItem()) {
        PlaySound(&ShopSounds::buySound);
        OnUpgrade.Invoke(*this);
    } else {
        PlaySound(&ShopSounds::NoMoneySound);
    }
}

// The level is an index into `upgradePrices`: with two prices, levels 0 and 1 can be upgraded,
// while 2 and -1 cannot. GetUpgradePrice relies on this check before it indexes.
bool AbstractShopItem::IsUpgradable() const {
    const int level = GetUpgradeLevel();
    return level >= 0 && level < static_cast<int>(upgradePrices.size()) && IsBuyed();
}

int AbstractShopItem::GetUpgradePrice() const {
    return IsUpgradable() ? upgradePrices[static_cast<size_t>(GetUpgradeLevel())] : 0;
}

}  // namespace App::Shop

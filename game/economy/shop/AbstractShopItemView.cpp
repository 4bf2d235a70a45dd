/*
 * The view holds one focused item and redraws its widgets from that item's current state.
 * FindItems fills the item list, OnEnable subscribes one refresh handler to the three events of
 * each item, and OnDisable gives the tokens back. An event focuses the item that raised it, so a
 * purchase reaches UpdateView by the same path as a direct call to Focus.
 */
#include "game/economy/shop/AbstractShopItemView.h"

#include "engine/core/GameObject.h"
#include "engine/ui/NumberFormat.h"
#include "engine/ui/Text.h"
#include "engine/ui/UILabel.h"
#include "game/economy/shop/AbstractShopItem.h"
#include "game/economy/shop/BuyShopItemButton.h"
#include "game/economy/shop/LockedShopItemLabel.h"
#include "game/economy/shop/SelectShopItemButton.h"

namespace App::Shop {

void AbstractShopItemView::Awake() { FindItems(); }

void AbstractShopItemView::FindItems() {
    // A list that already has entries is kept, so repeated calls add no duplicates.
    if (!shopItems.empty()) return;
    if (Engine::GameObject* parent = shopItemsParent.Get())
        for (AbstractShopItem* item : parent->GetComponentsInChildren<AbstractShopItem>(true))
            shopItems.emplace_back(item);
}

void AbstractShopItemView::OnEnable() {
    // The row may have been made after the panel.
    FindItems();
    for (const auto& ref : shopItems) {
        AbstractShopItem* item = ref.Get();
        if (!item) continue;
        auto refresh = [this](AbstractShopItem& changed) { Focus(&changed); };
        // The item is stored with its three tokens, so OnDisable unsubscribes from just these
        // items even if `shopItems` changes in between.
        subscriptions.push_back({ref, item->OnSelect.Subscribe(this, refresh), item->OnBuy.Subscribe(this, refresh),
                                 item->OnUpgrade.Subscribe(this, refresh)});
    }
}

void AbstractShopItemView::OnDisable() {
    for (const Subscription& s : subscriptions) {
        if (AbstractShopItem* item = s.item.Get()) {
            item->OnSelect.Unsubscribe(s.select);
            item->OnBuy.Unsubscribe(s.buy);
            item->OnUpgrade.Unsubscribe(s.upgrade);
        }
    }
    // Clearing the list keeps the next OnEnable from adding to spent tokens.
    subscriptions.clear();
}

void AbstractShopItemView::Focus(AbstractShopItem* item) {
    focusedItem.Reset(item);
    UpdateView();
}

void AbstractShopItemView::UpdateView() {
    AbstractShopItem* item = focusedItem.Get();
    if (!item) return;
    const bool bought = item->IsBuyed();
    const bool upgradable = item->IsUpgradable();
    const bool locked = item->IsLocked();
    const bool selected = item->IsSelected();
    if (Engine::Text* name = nameLabel.Get()) name->SetText(item->itemLabel);
    // An unlocked item offers the button while it is unowned or has an upgrade left; an owned item
    // without one hides it.
    if (BuyShopItemButton* buy = buyButton.Get())
        buy->GetGameObject().SetActive(!locked && (!bought || upgradable));
    if (LockedShopItemLabel* label = lockedLabel.Get()) label->GetGameObject().SetActive(locked);
    if (SelectShopItemButton* select = selectButton.Get()) {
        // Only for items that can be chosen: a gun is bought, never chosen.
        select->GetGameObject().SetActive(item->IsSelectable() && bought && !selected);
        select->SetItem(item);
    }
    if (Engine::GameObject* marker = selectedLabelGO.Get()) marker->SetActive(selected);
    // The two references have different types, so the cast gives the list a single element type.
    // Either label may be missing.
    for (Engine::Text* price : {static_cast<Engine::Text*>(priceLabel.Get()), PriceText.Get()}) {
        if (!price) continue;
        // An owned item with nothing left to buy has no price to show. Otherwise an item with
        // price 500 and upgrade price 50 shows 500 before the purchase and 50 after it.
        if (bought && !upgradable) {
            price->GetGameObject().SetActive(false);
            continue;
        }
        const int amount = bought ? item->GetUpgradePrice() : item->price;
        price->SetText(std::string(PricePrefix) + Engine::FormatN0(int64_t{amount}));
        price->GetGameObject().SetActive(true);
    }
    if (BuyShopItemButton* buy = buyButton.Get()) buy->SetItem(item);
    if (LockedShopItemLabel* label = lockedLabel.Get()) label->SetItem(item);
}

}  // namespace App::Shop

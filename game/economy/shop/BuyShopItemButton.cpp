/*
 * SetItem stores the target and labels the button with its price; Press asks that item again
 * whether it is owned, so the choice between Buy and Upgrade follows its state at that moment.
 */
#include "game/economy/shop/BuyShopItemButton.h"

#include "engine/ui/NumberFormat.h"
#include "engine/ui/Text.h"
#include "game/economy/shop/AbstractShopItem.h"

namespace App::Shop {

void BuyShopItemButton::SetItem(AbstractShopItem* value) {
    item.Reset(value);
    Engine::Text* text = label.Get();
    // The item is already stored here, so a button of the simple kind or without a label still
    // acts on it when pressed.
    if (!value || !text || type != BuyShopItemButtonType::Upgrading) return;
    if (value->IsBuyed()) text->SetText("升级 $" + Engine::FormatN0(int64_t{value->GetUpgradePrice()}));
    else text->SetText("购买 $" + Engine::FormatN0(int64_t{value->price}));
}

void BuyShopItemButton::Press() {
    AbstractShopItem* target = item.Get();
    if (!target) return;
    if (target->IsBuyed()) target->Upgrade();
    else target->Buy();
}

}  // namespace App::Shop

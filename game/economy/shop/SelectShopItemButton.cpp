/*
 * Forwards a press to the item's Select, and does nothing while no item is set.
 */
#include "game/economy/shop/SelectShopItemButton.h"

#include "game/economy/shop/AbstractShopItem.h"

namespace App::Shop {

void SelectShopItemButton::Press() {
    if (AbstractShopItem* target = item.Get()) target->Select();
}

}  // namespace App::Shop

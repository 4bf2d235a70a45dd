/*
 * Writes one line, a fixed prefix followed by the item's minLevel, into whichever of the two text
 * widgets is set; a null item leaves the old text standing.
 */
#include "game/economy/shop/LockedShopItemLabel.h"

#include "engine/ui/NumberFormat.h"
#include "engine/ui/Text.h"
#include "engine/ui/UILabel.h"
#include "game/economy/shop/AbstractShopItem.h"

namespace App::Shop {

void LockedShopItemLabel::SetItem(AbstractShopItem* item) {
    if (!item) return;
    const std::string value = "未知级别可用 " + Engine::FormatN0(int64_t{item->minLevel});
    if (Engine::UILabel* l = label.Get()) l->SetText(value);
    if (Engine::Text* t = text.Get()) t->SetText(value);
}

}  // namespace App::Shop

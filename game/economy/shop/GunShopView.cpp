/*
 * The base view's refresh is extended with a name line whose wording depends on whether the
 * focused item is owned.
 */
#include "game/economy/shop/GunShopView.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "engine/ui/UILabel.h"
#include "game/economy/shop/GunShopItem.h"

namespace App::Shop {

std::string GunShopView::GunName() const {
    const GunShopItem* item = GetFocusedItem<GunShopItem>();
    if (!item) return {};
    // Armour and unowned items show their object's name. An owned gun with `ammo` 30 reads "30 弹药
    // / " and its label, a grenade kind "30x " and its label.
    if (item->isArmor || !item->IsBuyed()) return item->GetGameObject().Name();
    const std::string bundle = std::to_string(item->ammo);
    if (item->IsGrenade()) return bundle + "x " + item->itemLabel;
    return bundle + " 弹药 / " + item->itemLabel;
}

void GunShopView::UpdateView() {
    AbstractShopItemView::UpdateView();
    if (!focusedItem) return;
    const std::string name = GunName();
    if (Engine::UILabel* label = gunNameLabel.Get()) label->SetText(name);
    if (Engine::Text* text = gunNameText.Get()) text->SetText(name);
}

}  // namespace App::Shop

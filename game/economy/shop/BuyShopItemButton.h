#pragma once
// The shop panel's buy button: buys the item it was given, or, once the item is owned, buys its upgrade (for a
// gun, a bundle of ammunition). In the upgrading kind its label says which and for how much.
#include "engine/core/Ref.h"
#include "game/gui/buttons/PanelButton.h"

namespace Engine {
class Text;
}

namespace App::Shop {

class AbstractShopItem;

enum class BuyShopItemButtonType : int32_t { Simple = 0, Upgrading = 1 };

class BuyShopItemButton : public GUI::PanelButton {
public:
    BuyShopItemButtonType type = BuyShopItemButtonType::Upgrading;
    Engine::Ref<Engine::Text> label;
    Engine::Ref<AbstractShopItem> item;

    void SetItem(AbstractShopItem* value);
    void Press() override;
};

}  // namespace App::Shop

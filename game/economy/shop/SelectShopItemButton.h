#pragma once
// Chooses the item it was given (for shops whose items are chosen after they are bought).
#include "engine/core/Ref.h"
#include "game/gui/buttons/PanelButton.h"

namespace App::Shop {

class AbstractShopItem;

class SelectShopItemButton : public GUI::PanelButton {
public:
    Engine::Ref<AbstractShopItem> item;

    void SetItem(AbstractShopItem* value) { item.Reset(value); }
    void Press() override;
};

}  // namespace App::Shop

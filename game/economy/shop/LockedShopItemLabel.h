#pragma once
// Says from which level a locked item can be had.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace Engine {
class Text;
class UILabel;
}  // namespace Engine

namespace App::Shop {

class AbstractShopItem;

class LockedShopItemLabel : public Engine::Behaviour {
public:
    Engine::Ref<Engine::UILabel> label;
    Engine::Ref<Engine::Text> text;

    void SetItem(AbstractShopItem* item);
};

}  // namespace App::Shop

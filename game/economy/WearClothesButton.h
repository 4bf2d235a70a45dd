#pragma once
// The clothes panel's button for the shown item: "Buy $" and the price while the item is not bought, "Wear"
// otherwise (and for the empty choice, which takes the worn item off). Pressed, it buys the item when it must and
// then puts on whatever is shown.
#include "engine/core/Ref.h"
#include "game/gui/buttons/PanelButton.h"

namespace Engine {
class Text;
}

namespace App::Player::Clothes {

class ClothesItem;
class ClothesManager;
class ClothesPanel;

class WearClothesButton : public GUI::PanelButton {
public:
    Engine::Ref<Engine::Text> label;
    Engine::Ref<ClothesPanel> clothesPanel;
    Engine::Ref<ClothesManager> clothesManager;
    Engine::Ref<ClothesItem> clothesItem;

    void SetItem(ClothesItem* item);
    void Press() override;

protected:
    void Awake() override;
};

}  // namespace App::Player::Clothes

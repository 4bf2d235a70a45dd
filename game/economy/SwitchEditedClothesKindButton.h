#pragma once
// Chooses the kind of clothes the panel edits.
#include "engine/core/Ref.h"
#include "game/economy/ClothesKind.h"
#include "game/gui/buttons/PanelButton.h"

namespace App::Player::Clothes {

class ClothesPanel;

class SwitchEditedClothesKindButton : public GUI::PanelButton {
public:
    ClothesKind clothesKind = ClothesKind::Shirt;
    Engine::Ref<ClothesPanel> clothesPanel;

    void Press() override;

protected:
    void Awake() override;
};

}  // namespace App::Player::Clothes

#pragma once
// Flips the edited kind of clothes to the previous or the next item.
#include <cstdint>

#include "engine/core/Ref.h"
#include "game/gui/buttons/PanelButton.h"

namespace App::Player::Clothes {

class ClothesManager;
class ClothesPanel;

enum class MoveClothesButtonDirection : int32_t { Left = 0, Right = 1 };

class MoveClothesButton : public GUI::PanelButton {
public:
    MoveClothesButtonDirection direction = MoveClothesButtonDirection::Right;
    Engine::Ref<ClothesPanel> clothesPanel;
    Engine::Ref<ClothesManager> clothesManager;

    void Press() override;

protected:
    void Awake() override;
};

}  // namespace App::Player::Clothes

#pragma once
// Flips the selector to the next character (right) or the previous one.
#include "game/economy/CharacterSelectorButtonBase.h"

namespace App::Player::CharacterSelector {

class PlayerSwitchMoveButton : public CharacterSelectorButtonBase {
public:
    bool right = true;
    void Press() override;
};

}  // namespace App::Player::CharacterSelector

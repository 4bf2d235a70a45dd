#pragma once
// Keeps the character and colour shown and goes back to the main menu.
#include "game/economy/CharacterSelectorButtonBase.h"

namespace App::Player::CharacterSelector {

class SelectCharacterButton : public CharacterSelectorButtonBase {
public:
    void Press() override;
};

}  // namespace App::Player::CharacterSelector

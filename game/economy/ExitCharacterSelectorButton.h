#pragma once
// Leaves the character selector without keeping anything: the saved character and colour come back.
#include "game/economy/CharacterSelectorButtonBase.h"

namespace App::Player::CharacterSelector {

class ExitCharacterSelectorButton : public CharacterSelectorButtonBase {
public:
    void Press() override;
};

}  // namespace App::Player::CharacterSelector

#pragma once
// Opens the character selector: its panel over the view of the dress stand where the characters stand.
#include "game/economy/CharacterSelectorButtonBase.h"

namespace App::Player::CharacterSelector {

class CharacterSelectorButton : public CharacterSelectorButtonBase {
public:
    void Press() override;
};

}  // namespace App::Player::CharacterSelector

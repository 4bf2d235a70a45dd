#pragma once
// Flips to the next character and keeps it at once.
#include "game/economy/CharacterSelectorButtonBase.h"

namespace App::Player::CharacterSelector {

class SelectedAndSwitchBtn : public CharacterSelectorButtonBase {
public:
    void Press() override;
};

}  // namespace App::Player::CharacterSelector

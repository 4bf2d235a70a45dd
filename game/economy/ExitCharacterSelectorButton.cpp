/*
 * Reverts the selector's choice, if there is a PlayerSwitch, before going back to the main menu.
 */
#include "game/economy/ExitCharacterSelectorButton.h"

#include "game/economy/PlayerSwitch.h"

namespace App::Player::CharacterSelector {

void ExitCharacterSelectorButton::Press() {
    if (PlayerSwitch* selector = playerSwitch.Get()) selector->Revert();
    BackToMainMenu();
}

}  // namespace App::Player::CharacterSelector

/*
 * Saves the selector's current choice, when there is a selector, before leaving for the main menu.
 */
#include "game/economy/SelectCharacterButton.h"

#include "game/economy/PlayerSwitch.h"

namespace App::Player::CharacterSelector {

void SelectCharacterButton::Press() {
    if (PlayerSwitch* selector = playerSwitch.Get()) selector->SaveCurrent();
    BackToMainMenu();
}

}  // namespace App::Player::CharacterSelector

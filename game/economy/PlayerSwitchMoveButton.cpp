/*
 * Turns a press into one step of the selector, right or left by its flag; without a selector
 * nothing happens.
 */
#include "game/economy/PlayerSwitchMoveButton.h"

#include "game/economy/PlayerSwitch.h"

namespace App::Player::CharacterSelector {

void PlayerSwitchMoveButton::Press() {
    PlayerSwitch* selector = playerSwitch.Get();
    if (!selector) return;
    if (right) selector->MoveRight();
    else selector->MoveLeft();
}

}  // namespace App::Player::CharacterSelector

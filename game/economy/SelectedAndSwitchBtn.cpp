/*
 * Moves the selector first and saves afterwards, so the choice stored is the new one.
 */
#include "game/economy/SelectedAndSwitchBtn.h"

#include "game/economy/PlayerSwitch.h"

namespace App::Player::CharacterSelector {

void SelectedAndSwitchBtn::Press() {
    PlayerSwitch* selector = playerSwitch.Get();
    if (!selector) return;
    selector->MoveRight();
    selector->SaveCurrent();
}

}  // namespace App::Player::CharacterSelector

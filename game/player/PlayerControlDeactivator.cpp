/*
 * On waking, clears the controlled flag of the player controller and of the camera's input source,
 * skipping either one the service locator cannot supply.
 */
#include "game/player/PlayerControlDeactivator.h"

#include "game/core/ServiceLocator.h"
#include "game/gui/RigInputSource.h"
#include "game/player/PlayerController.h"

namespace App::Util {

void PlayerControlDeactivator::Awake() {
    if (auto* controller = ServiceLocator::Get<Player::PlayerController>()) controller->controlled = false;
    if (auto* camera = ServiceLocator::Get<Camera::RigInputSource>()) camera->controlled = false;
}

}  // namespace App::Util

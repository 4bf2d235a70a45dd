/*
 * Leaves copying to the shared pick-up helper, lending it the flag that keeps the error to one
 * line.
 */
#include "game/player/CollectableArmorFactory.h"

#include "game/player/PickUpTemplate.h"

namespace App::Player {

Engine::GameObject* CollectableArmorFactory::Create() { return PickUpTemplate::Instantiate(*this, pickUpTemplate, problemLogged); }

}  // namespace App::Player

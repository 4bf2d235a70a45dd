/*
 * Hands the factory's template and its logged flag to the shared copying code.
 */
#include "game/player/HealBoxFactory.h"

#include "game/player/PickUpTemplate.h"

namespace App::Player {

Engine::GameObject* HealBoxFactory::Create() { return PickUpTemplate::Instantiate(*this, pickUpTemplate, problemLogged); }

}  // namespace App::Player

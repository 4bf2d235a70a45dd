#pragma once
// The guns a character owns and their ammunition.
// This is the minimal version that lets the character's wiring find the component; the full version comes
// with its own feature.
#include "engine/core/Component.h"

namespace App::Weapons {

class WeaponInventory : public Engine::Behaviour {};

}  // namespace App::Weapons

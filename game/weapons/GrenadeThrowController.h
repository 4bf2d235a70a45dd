#pragma once
// Throws grenades and molotovs.
// This is the minimal version that lets the character's wiring find the component; the full version comes
// with its own feature.
#include "engine/core/Component.h"

namespace App::Weapons {

class GrenadeThrowController : public Engine::Behaviour {};

}  // namespace App::Weapons

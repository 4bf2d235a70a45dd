#pragma once
// Aims and fires the character's current gun.
// This is the minimal version that lets the character's wiring find the component; the full version comes
// with its own feature.
#include "engine/core/Component.h"

namespace App::Weapons {

class ShotController : public Engine::Behaviour {};

}  // namespace App::Weapons

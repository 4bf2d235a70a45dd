#pragma once
// The grappling rope of a character.
// This is the minimal version that lets the character's wiring find the component; the full version comes
// with its own feature.
#include "engine/core/Component.h"

namespace App::Player {

class RopeController : public Engine::Behaviour {};

}  // namespace App::Player

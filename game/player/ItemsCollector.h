#pragma once
// Collects the pick-ups the character touches.
// This is the minimal version that lets the character's wiring find the component; the full version comes
// with its own feature.
#include "engine/core/Component.h"

namespace App::Player {

class ItemsCollector : public Engine::Behaviour {};

}  // namespace App::Player

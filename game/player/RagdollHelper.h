#pragma once
// Switches the character between animation and its ragdoll.
// This is the minimal version that lets the character's wiring find the component; the full version comes
// with its own feature.
#include "engine/core/Component.h"

namespace App::Player {

class RagdollHelper : public Engine::Behaviour {};

}  // namespace App::Player

#pragma once
// The character's colour variant.
// This is the minimal version that lets the character's wiring find the component; the full version comes
// with its own feature.
#include "engine/core/Component.h"

namespace App::Player::ColorManager {

class PlayerColorManager : public Engine::Behaviour {};

}  // namespace App::Player::ColorManager

#pragma once
// Shows the clothes the character wears.
// This is the minimal version that lets the character's wiring find the component; the full version comes
// with its own feature.
#include "engine/core/Component.h"

namespace App::Player::Clothes {

class ClothesManager : public Engine::Behaviour {};

}  // namespace App::Player::Clothes

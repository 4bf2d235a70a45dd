#pragma once
// The current player character, for views that follow it: the root player model's character, or the object
// tagged "Player" while the model has none.
#include "engine/core/GameObject.h"

namespace App {

Engine::GameObject* CurrentPlayerCharacter();

}  // namespace App

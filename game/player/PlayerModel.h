#pragma once
// Facade over the current player character; the service locator owns the root one.
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace App::Player {

class PlayerModel {
public:
    PlayerModel(Engine::GameObject* characterObject, bool isRoot);

    bool isRoot = false;
    Engine::Ref<Engine::GameObject> CharacterObject;
};

}  // namespace App::Player

#include "game/player/PlayerModel.h"

namespace App::Player {

PlayerModel::PlayerModel(Engine::GameObject* characterObject, bool isRoot) : isRoot(isRoot) {
    CharacterObject.Reset(characterObject);
}

}  // namespace App::Player

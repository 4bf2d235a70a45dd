/*
 * Asks the player model first and the tag second, passing over objects that are being destroyed,
 * so a dying model character also leads to the tag lookup.
 */
#include "game/core/PlayerCharacter.h"

#include "game/core/ServiceLocator.h"
#include "game/core/Tags.h"
#include "game/player/PlayerModel.h"

namespace App {

Engine::GameObject* CurrentPlayerCharacter() {
    if (auto model = ServiceLocator::GetPlayerModel())
        if (Engine::GameObject* character = model->CharacterObject.Get(); character && !character->IsDestroying())
            return character;
    // False keeps the log quiet while there is no player.
    Engine::GameObject* tagged = ServiceLocator::GetTaggedObject(Tags::Player, false);
    return tagged && !tagged->IsDestroying() ? tagged : nullptr;
}

}  // namespace App

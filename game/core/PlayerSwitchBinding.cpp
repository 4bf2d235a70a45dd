#include "game/core/PlayerSwitchBinding.h"

#include "game/core/PlayerCharacter.h"
#include "game/core/ServiceLocator.h"
#include "game/player/PlayerModel.h"

namespace App {

void PlayerSwitchBinding::Bind(const Engine::Object& owner, Handler handler) {
    Unbind();
    model = ServiceLocator::GetPlayerModel();
    if (model) {
        // The handler reads the root model, which already points at the new character when the event comes.
        std::weak_ptr<Player::PlayerModel> root = model;
        token = model->OnSwitch.Subscribe(&owner, [root, handler](Player::PlayerModel*) {
            if (auto m = root.lock()) {
                Engine::GameObject* character = m->CharacterObject.Get();
                handler(character && !character->IsDestroying() ? character : nullptr);
            }
        });
    }
    handler(CurrentPlayerCharacter());
}

void PlayerSwitchBinding::Unbind() {
    if (model) model->OnSwitch.Unsubscribe(token);
    model.reset();
    token = 0;
}

}  // namespace App

#pragma once
// Keeps a view bound to the current player character without looking it up every frame: `Bind` hands the
// character over once (the root player model's, or the object tagged "Player" while the model has none) and again
// every time the model switches characters, with the new one (nullptr when it points at nothing). The views of the
// heads-up display use it so that an exchanged character is followed at once and a destroyed one is never kept:
// they hold what they take from it by Ref.
// Detaches when destroyed, when bound again or on Unbind; a scene change drops it with the old model.
#include <functional>
#include <memory>

#include "engine/core/GameObject.h"

namespace App::Player {
class PlayerModel;
}

namespace App {

class PlayerSwitchBinding {
public:
    using Handler = std::function<void(Engine::GameObject* character)>;

    PlayerSwitchBinding() = default;
    PlayerSwitchBinding(const PlayerSwitchBinding&) = delete;
    PlayerSwitchBinding& operator=(const PlayerSwitchBinding&) = delete;
    ~PlayerSwitchBinding() { Unbind(); }

    // `owner` is the component served: a handler never runs once it is gone.
    void Bind(const Engine::Object& owner, Handler handler);
    void Unbind();
    bool Bound() const { return model != nullptr; }

private:
    std::shared_ptr<Player::PlayerModel> model;
    int token = 0;
};

}  // namespace App

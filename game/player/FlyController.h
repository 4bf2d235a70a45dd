#pragma once
// Flight of a character.
// This is the minimal version the player controller drives; the flight itself comes with its own feature.
#include "engine/core/Component.h"
#include "game/player/ICharacterModule.h"

namespace App::Player {

class FlyController : public Engine::Behaviour, public ICharacterModule {
public:
    bool running = false;

    void Run() override { running = true; }
    bool Running() const override { return running; }
    void Stop() override { running = false; }
    virtual void Control(bool /*flyPressedDown*/, bool /*upPressed*/, bool /*downPressed*/, float /*horizontalInput*/,
                         float /*verticalInput*/) {}
};

}  // namespace App::Player

#pragma once
// Aims and fires the character's current gun.
// This is the minimal version that lets the character's wiring find the component; the full version comes
// with its own feature.
#include "engine/core/Component.h"
#include "game/player/ICharacterModule.h"

namespace App::Weapons {

class ShotController : public Engine::Behaviour, public Player::ICharacterModule {
public:
    // A gun is held.
    bool running = false;

    void Run() override { running = true; }
    bool Running() const override { return running; }
    void Stop() override { running = false; }
    virtual void Control(bool /*attackPressed*/, bool /*attackDownPressed*/) {}
};

}  // namespace App::Weapons

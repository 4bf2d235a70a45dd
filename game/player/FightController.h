#pragma once
// Melee fighting of a character: punches and kicks.
// This is the minimal version the player controller drives; the fighting itself comes with its own feature.
#include "engine/core/Component.h"
#include "game/player/ICharacterModule.h"

namespace App::Player {

class FightController : public Engine::Behaviour, public ICharacterModule {
public:
    bool running = false;

    void Run() override { running = true; }
    bool Running() const override { return running; }
    void Stop() override { running = false; }
    virtual void kick(bool /*attackPressed*/) {}
    virtual void Control(bool /*attackPressed*/) {}
};

}  // namespace App::Player

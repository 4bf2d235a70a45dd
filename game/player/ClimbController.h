#pragma once
// Wall climbing of a character.
// This is the minimal version the player controller drives; the climbing itself comes with its own feature.
#include "engine/core/Component.h"
#include "game/player/ICharacterModule.h"
#include "engine/physics/PhysicsTypes.h"

namespace App::Player {

class ClimbController : public Engine::Behaviour, public ICharacterModule {
public:
    bool running = false;

    // A climbable wall is right in front of the character.
    virtual bool HittingWall() { return false; }
    void Run() override { running = true; }
    // Starts climbing at a wall point found elsewhere (the rope's hit).
    virtual void RunForced(const Engine::RaycastHit& /*hit*/) { running = true; }
    bool Running() const override { return running; }
    void Stop() override { running = false; }
    virtual void Control(float /*verticalAxis*/) {}
};

}  // namespace App::Player

#pragma once
// The grappling rope of a character.
// This is the minimal version that lets the character's wiring find the component; the full version comes
// with its own feature.
#include "engine/core/Component.h"
#include "game/player/ICharacterModule.h"
#include "engine/physics/PhysicsTypes.h"
#include "game/player/RopeResult.h"

namespace App::Player {

class RopeController : public Engine::Behaviour, public ICharacterModule {
public:
    // Where the rope is to strike; set before Run.
    Engine::RaycastHit hit;

    // True with `found` set when an aim point lies within reach.
    virtual bool TryFindTargetPosition(Engine::RaycastHit& /*found*/) { return false; }
    void Run() override {}
    bool Running() const override { return false; }
    void Stop() override {}
    virtual RopeResult Control(bool /*ropeButtonPressedDown*/) { return {}; }
};

}  // namespace App::Player

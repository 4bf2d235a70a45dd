#pragma once
// Throws grenades and molotovs.
// This is the minimal version that lets the character's wiring find the component; the full version comes
// with its own feature.
#include "engine/core/Component.h"
#include "game/player/ICharacterModule.h"
#include "game/weapons/GunType.h"

namespace App::Weapons {

// The weapon vocabulary is shared game-wide; code of the weapons names it from here as well.
using App::GunType;

class GrenadeThrowController : public Engine::Behaviour, public Player::ICharacterModule {
public:
    // A grenade or molotov is in hand.
    bool active = false;
    // The selected grenade kind; Unknown when none has grenades left. Written by the inventory.
    GunType grenadeType = GunType::Unknown;
    GunType thrownGrenadeType = GunType::Unknown;

    // Something to throw and nothing being thrown.
    virtual bool Runnable() { return false; }
    void Run() override {}
    bool Running() const override { return active; }
    void Stop() override { active = false; }
    virtual void HideActiveGrenadeMesh() {}
};

}  // namespace App::Weapons

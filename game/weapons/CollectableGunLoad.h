#pragma once
// On an ammunition or gun pick-up (a trigger tagged "GunLoad"): the load it gives. It is consumed by the first
// contact that collects it; its object is only destroyed at the end of the frame, so later contacts in the same
// step must see it as taken.
#include "engine/core/Component.h"
#include "game/weapons/GunLoad.h"

namespace App::Weapons {

class CollectableGunLoad : public Engine::Behaviour {
public:
    GunLoad gunLoad;

    bool Consumed() const { return consumed; }
    // True only for the first caller.
    bool TryConsume();

private:
    bool consumed = false;
};

}  // namespace App::Weapons

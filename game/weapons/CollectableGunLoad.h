#pragma once
// On an ammunition or gun pick-up (a trigger tagged "GunLoad"): the load it gives, taken once like every pick-up.
#include "game/core/Collectable.h"
#include "game/weapons/GunLoad.h"

namespace App::Weapons {

class CollectableGunLoad : public Collectable {
public:
    GunLoad gunLoad;
};

}  // namespace App::Weapons

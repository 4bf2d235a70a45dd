/*
 * Grants the pick-up to the first caller and refuses everyone after that.
 */
#include "game/weapons/CollectableGunLoad.h"

#include "engine/core/GameObject.h"

namespace App::Weapons {

bool CollectableGunLoad::TryConsume() {
    if (consumed || GetGameObject().IsDestroying()) return false;
    consumed = true;
    return true;
}

}  // namespace App::Weapons

/*
 * Looks the weapon inventory up once at start and discards it; the lookup itself is the check.
 */
#include "game/player/PlayerLoader.h"

#include "game/core/ComponentLookupExtensions.h"
#include "game/weapons/WeaponInventory.h"

namespace App::Player {

void PlayerLoader::Start() {
    GetComponentSafe<Weapons::WeaponInventory>(*this);
}

}  // namespace App::Player

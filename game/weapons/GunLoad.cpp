/*
 * Names GunLoad's three fields for the engine; a further member needs its entry here.
 */
#include "game/weapons/GunLoad.h"

#include "engine/data/Fields.h"

namespace App::Weapons {

void GunLoad::Describe(Engine::StructFields<GunLoad>& f) {
    f.Field("gunType", &GunLoad::gunType).Field("ammo", &GunLoad::ammo).Field("reserveAmmo", &GunLoad::reserveAmmo);
}

}  // namespace App::Weapons

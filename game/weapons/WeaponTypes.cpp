#include "game/weapons/WeaponTypes.h"

#include "engine/core/TypeRegistry.h"
#include "engine/data/Fields.h"
#include "game/weapons/CollectableGunLoad.h"
#include "game/weapons/CollectableGunLoadFactory.h"
#include "game/weapons/WeaponInfo.h"
#include "game/weapons/WeaponInventory.h"

namespace App::Weapons {

void RegisterWeaponTypes() {
    auto& r = Engine::TypeRegistry::Instance();
    r.Register<WeaponInventory>("WeaponInventory")
        .Base<Engine::Behaviour>()
        .Field("audioSource", &WeaponInventory::audioSource)
        .Method("SwitchGun", &WeaponInventory::SwitchGun)
        .Method("SwitchGrenade", &WeaponInventory::SwitchGrenade);
    r.Register<CollectableGunLoad>("CollectableGunLoad").Base<Engine::Behaviour>().Field("gunLoad", &CollectableGunLoad::gunLoad);
    r.Register<CollectableGunLoadFactory>("CollectableGunLoadFactory").Base<Engine::Behaviour>();
    r.Register<WeaponInfo>("WeaponInfo")
        .Base<Engine::Behaviour>()
        .Field("gunType", &WeaponInfo::gunType)
        .Field("icon", &WeaponInfo::icon);
}

}  // namespace App::Weapons

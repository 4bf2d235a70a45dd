#include "game/weapons/WeaponTypes.h"

#include "engine/core/TypeRegistry.h"
#include "engine/data/Fields.h"
#include "game/weapons/CollectableGunLoad.h"
#include "game/weapons/CollectableGunLoadFactory.h"
#include "game/weapons/Damage.h"
#include "game/weapons/DamageBase.h"
#include "game/weapons/ProjectileImpactScheme.h"
#include "game/weapons/WeaponBase.h"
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
    r.Register<WeaponBase>("WeaponBase")
        .Base<Engine::Behaviour>()
        .Field("Owner", &WeaponBase::Owner)
        .Field("Target", &WeaponBase::Target)
        .Field("TargetTag", &WeaponBase::TargetTag)
        .Field("IgnoreTag", &WeaponBase::IgnoreTag)
        .Field("PhysicalProjectile", &WeaponBase::PhysicalProjectile)
        .Field("TorqueSpeedAxis", &WeaponBase::TorqueSpeedAxis)
        .Field("TorqueObject", &WeaponBase::TorqueObject);

    r.Register<ProjectileImpactScheme>("ProjectileImpactScheme")
        .Base<Engine::DataAsset>()
        .Field("concreteImpact", &ProjectileImpactScheme::concreteImpact)
        .Field("metalImpact", &ProjectileImpactScheme::metalImpact)
        .Field("bloodImpact", &ProjectileImpactScheme::bloodImpact);
    r.Register<DamageBase>("DamageBase")
        .Base<Engine::Behaviour>()
        .Field("Effect", &DamageBase::Effect)
        .Field("Owner", &DamageBase::Owner)
        .Field("Damage", &DamageBase::Damage)
        .Field("TargetTag", &DamageBase::TargetTag)
        .Field("IgnoreTag", &DamageBase::IgnoreTag);
    r.Register<Damage>("Damage")
        .Base<DamageBase>()
        .Field("impactScheme", &Damage::impactScheme)
        .Field("Explosive", &Damage::Explosive)
        .Field("ExplosionRadius", &Damage::ExplosionRadius)
        .Field("ExplosionForce", &Damage::ExplosionForce)
        .Field("HitedActive", &Damage::HitedActive)
        .Field("TimeActive", &Damage::TimeActive);
}

}  // namespace App::Weapons

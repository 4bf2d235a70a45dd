/*
 * Tells the engine's type registry about the weapon components and their data, so they can be
 * named by string, the way scene data gives a component's "type" and its fields. One function gets
 * the shared registry and makes one chain of calls per type: a key, the parent type, then pairs of
 * a string and a member pointer. The compiler checks that the member exists but not that the
 * string matches it, so a renamed member fails to build here while a changed string alters what
 * data and callers must write. WeaponBase and DamageBase come ahead of the types that derive from
 * them, and those types list just their additions.
 */
#include "game/weapons/WeaponTypes.h"

#include "engine/core/TypeRegistry.h"
#include "engine/data/Fields.h"
#include "game/player/GunIKMappingsAsset.h"
#include "game/weapons/BlastExplosion.h"
#include "game/weapons/CollectableGunLoad.h"
#include "game/weapons/CollectableGunLoadFactory.h"
#include "game/weapons/Damage.h"
#include "game/weapons/Destroyer.h"
#include "game/weapons/Gun.h"
#include "game/weapons/MoverBullet.h"
#include "game/weapons/MoverMissile.h"
#include "game/weapons/PlayerGunHandle.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/LineRenderer.h"
#include "engine/ui/Text.h"
#include "game/weapons/RayShoot.h"
#include "game/weapons/ShotController.h"
#include "game/weapons/VirtualTarget.h"
#include "game/weapons/WeaponController.h"
#include "game/weapons/WeaponLauncher.h"
#include "game/weapons/WeaponSwitchInput.h"
#include "game/weapons/DamageBase.h"
#include "game/weapons/ProjectileImpactScheme.h"
#include "game/weapons/WeaponBase.h"
#include "game/weapons/WeaponInfo.h"
#include "game/weapons/WeaponInventory.h"

namespace App::Weapons {

void RegisterWeaponTypes() {
    // Bound by reference, so the chains below add to the one shared registry and not to a local
    // copy.
    auto& r = Engine::TypeRegistry::Instance();
    r.Register<WeaponInventory>("WeaponInventory")
        .Base<Engine::Behaviour>()
        .Field("audioSource", &WeaponInventory::audioSource)
        .Method("SwitchGun", &WeaponInventory::SwitchGun)
        .Method("SwitchGunBack", &WeaponInventory::SwitchGunBack)
        .Method("SwitchGrenade", &WeaponInventory::SwitchGrenade);
    // The parent is Collectable, not Behaviour. It gets no entry in this function, so anything it
    // holds is not listed here.
    r.Register<CollectableGunLoad>("CollectableGunLoad").Base<Collectable>().Field("gunLoad", &CollectableGunLoad::gunLoad);
    // No fields or methods are given for this type, nor for Destroyer and VirtualTarget below: the
    // registry learns just the key and the parent. A member added to one of these classes stays
    // unknown to it until a line is added here.
    r.Register<CollectableGunLoadFactory>("CollectableGunLoadFactory").Base<Engine::Behaviour>();
    // gunType is registered four times, on WeaponInfo, WeaponLauncher, ShotController and Gun.
    // Nothing in the registration ties the four values together, so data that describes one weapon
    // has to set them in agreement.
    r.Register<WeaponInfo>("WeaponInfo")
        .Base<Engine::Behaviour>()
        .Field("gunType", &WeaponInfo::gunType)
        .Field("icon", &WeaponInfo::icon);
    // Parent of MoverBullet, MoverMissile and WeaponLauncher. Owner, Target and the two tags are
    // listed here once and left out of those three chains.
    r.Register<WeaponBase>("WeaponBase")
        .Base<Engine::Behaviour>()
        .Field("Owner", &WeaponBase::Owner)
        .Field("Target", &WeaponBase::Target)
        .Field("TargetTag", &WeaponBase::TargetTag)
        .Field("IgnoreTag", &WeaponBase::IgnoreTag)
        .Field("PhysicalProjectile", &WeaponBase::PhysicalProjectile)
        .Field("TorqueSpeedAxis", &WeaponBase::TorqueSpeedAxis)
        .Field("TorqueObject", &WeaponBase::TorqueObject);

    // The one type here built on DataAsset instead of a component class, so it describes data and
    // is not something to attach to an object. Damage and RayShoot each have an impactScheme
    // field.
    r.Register<ProjectileImpactScheme>("ProjectileImpactScheme")
        .Base<Engine::DataAsset>()
        .Field("concreteImpact", &ProjectileImpactScheme::concreteImpact)
        .Field("metalImpact", &ProjectileImpactScheme::metalImpact)
        .Field("bloodImpact", &ProjectileImpactScheme::bloodImpact);
    // Repeats Owner, TargetTag and IgnoreTag from WeaponBase because the two parents are
    // unrelated: a change to one set does not reach the other.
    r.Register<DamageBase>("DamageBase")
        .Base<Engine::Behaviour>()
        .Field("Effect", &DamageBase::Effect)
        .Field("Owner", &DamageBase::Owner)
        .Field("Damage", &DamageBase::Damage)
        .Field("TargetTag", &DamageBase::TargetTag)
        .Field("IgnoreTag", &DamageBase::IgnoreTag);
    // "Damage" is both this type's key and a field registered on DamageBase. The field has to be
    // taken through DamageBase, since Damage::Damage names the constructor of this class.
    r.Register<Damage>("Damage")
        .Base<DamageBase>()
        .Field("impactScheme", &Damage::impactScheme)
        .Field("Explosive", &Damage::Explosive)
        .Field("ExplosionRadius", &Damage::ExplosionRadius)
        .Field("ExplosionForce", &Damage::ExplosionForce)
        .Field("HitedActive", &Damage::HitedActive)
        .Field("TimeActive", &Damage::TimeActive);
    r.Register<RayShoot>("RayShoot")
        .Base<DamageBase>()
        .Field("Range", &RayShoot::Range)
        .Field("Explosion", &RayShoot::Explosion)
        .Field("impactScheme", &RayShoot::impactScheme)
        .Field("LifeTime", &RayShoot::LifeTime)
        .Field("Trail", &RayShoot::Trail)
        .Method("Fire", &RayShoot::Fire);
    // The string here is "Lifetime", while RayShoot and MoverMissile use "LifeTime". Each follows
    // its own member, so data copied from one mover to the other needs the spelling changed.
    r.Register<MoverBullet>("MoverBullet")
        .Base<WeaponBase>()
        .Field("Lifetime", &MoverBullet::Lifetime)
        .Field("Speed", &MoverBullet::Speed)
        .Field("SpeedMax", &MoverBullet::SpeedMax)
        .Field("SpeedMult", &MoverBullet::SpeedMult);
    r.Register<MoverMissile>("MoverMissile")
        .Base<WeaponBase>()
        .Field("Damping", &MoverMissile::Damping)
        .Field("Speed", &MoverMissile::Speed)
        .Field("SpeedMax", &MoverMissile::SpeedMax)
        .Field("SpeedMult", &MoverMissile::SpeedMult)
        .Field("Noise", &MoverMissile::Noise)
        .Field("TargetLockDirection", &MoverMissile::TargetLockDirection)
        .Field("DistanceLock", &MoverMissile::DistanceLock)
        .Field("DurationLock", &MoverMissile::DurationLock)
        .Field("Seeker", &MoverMissile::Seeker)
        .Field("LifeTime", &MoverMissile::LifeTime);
    r.Register<Destroyer>("Destroyer").Base<Engine::Behaviour>();
    // Has its own damage, radius and force, apart from ExplosionRadius and ExplosionForce on
    // Damage. Tuning one in data leaves the other as it was.
    r.Register<BlastExplosion>("BlastExplosion")
        .Base<Engine::Behaviour>()
        .Field("effect", &BlastExplosion::effect)
        .Field("damage", &BlastExplosion::damage)
        .Field("radius", &BlastExplosion::radius)
        .Field("force", &BlastExplosion::force)
        .Field("intactObject", &BlastExplosion::intactObject)
        .Field("wreckObject", &BlastExplosion::wreckObject)
        .Method("Explode", &BlastExplosion::Explode);

    // Several neighbours differ by a few letters, such as AmmoReserve and AmmoCommonReserve or
    // SoundReloading and SoundReloaded. If two such members share a type, swapping their pointers
    // still compiles and data silently lands in the wrong one, so check both halves of a pair when
    // editing.
    r.Register<WeaponLauncher>("WeaponLauncher")
        .Base<WeaponBase>()
        .Field("gunName", &WeaponLauncher::gunName)
        .Field("gunType", &WeaponLauncher::gunType)
        .Field("isAutomat", &WeaponLauncher::isAutomat)
        .Field("leftHandPosition", &WeaponLauncher::leftHandPosition)
        .Field("OnActive", &WeaponLauncher::OnActive)
        .Field("OnScreenAiming", &WeaponLauncher::OnScreenAiming)
        .Field("MissileOuter", &WeaponLauncher::MissileOuter)
        .Field("Missile", &WeaponLauncher::Missile)
        .Field("FireRate", &WeaponLauncher::FireRate)
        .Field("Spread", &WeaponLauncher::Spread)
        .Field("ForceShoot", &WeaponLauncher::ForceShoot)
        .Field("NumBullet", &WeaponLauncher::NumBullet)
        .Field("AmmoCommonReserve", &WeaponLauncher::AmmoCommonReserve)
        .Field("AmmoReserve", &WeaponLauncher::AmmoReserve)
        .Field("Ammo", &WeaponLauncher::Ammo)
        .Field("AmmoMax", &WeaponLauncher::AmmoMax)
        .Field("InfinityAmmo", &WeaponLauncher::InfinityAmmo)
        .Field("ReloadTime", &WeaponLauncher::ReloadTime)
        .Field("ShowHUD", &WeaponLauncher::ShowHUD)
        .Field("ShowCrosshair", &WeaponLauncher::ShowCrosshair)
        .Field("MaxAimRange", &WeaponLauncher::MaxAimRange)
        .Field("CrosshairTexture", &WeaponLauncher::CrosshairTexture)
        .Field("TargetLockOnTexture", &WeaponLauncher::TargetLockOnTexture)
        .Field("TargetLockedTexture", &WeaponLauncher::TargetLockedTexture)
        .Field("DistanceLock", &WeaponLauncher::DistanceLock)
        .Field("TimeToLock", &WeaponLauncher::TimeToLock)
        .Field("AimDirection", &WeaponLauncher::AimDirection)
        .Field("Seeker", &WeaponLauncher::Seeker)
        .Field("Shell", &WeaponLauncher::Shell)
        .Field("ShellLifeTime", &WeaponLauncher::ShellLifeTime)
        .Field("ShellOuter", &WeaponLauncher::ShellOuter)
        .Field("ShellOutForce", &WeaponLauncher::ShellOutForce)
        .Field("Muzzle", &WeaponLauncher::Muzzle)
        .Field("MuzzleLifeTime", &WeaponLauncher::MuzzleLifeTime)
        .Field("SoundGun", &WeaponLauncher::SoundGun)
        .Field("SoundReloading", &WeaponLauncher::SoundReloading)
        .Field("SoundReloaded", &WeaponLauncher::SoundReloaded)
        .Method("Shoot", &WeaponLauncher::Shoot)
        .Method("Unlock", &WeaponLauncher::Unlock);
    // targetTags is plural and separate from the TargetTag field of WeaponBase, DamageBase and
    // WeaponController, so the names are not interchangeable in data.
    r.Register<ShotController>("ShotController")
        .Base<Engine::Behaviour>()
        .Field("targetTags", &ShotController::targetTags)
        .Field("layerBlendDuration", &ShotController::layerBlendDuration)
        .Field("gunType", &ShotController::gunType)
        .Field("aimOnVirtualTarget", &ShotController::aimOnVirtualTarget)
        .Field("ikMappings", &ShotController::ikMappings)
        .Field("rightHandIkTarget", &ShotController::rightHandIkTarget)
        .Field("Debugging", &ShotController::Debugging);
    r.Register<VirtualTarget>("VirtualTarget").Base<Engine::Behaviour>();
    r.Register<WeaponSwitchInput>("WeaponSwitchInput")
        .Base<Engine::Behaviour>()
        .Field("nextButton", &WeaponSwitchInput::nextButton)
        .Field("previousButton", &WeaponSwitchInput::previousButton);
    // RayShoot registers a method under "Fire" too, and the humanoid controller has an animation
    // event of that name. Changing the string would cut off whatever looks the method up by it.
    r.Register<Gun>("Gun")
        .Base<Engine::Behaviour>()
        .Field("gunType", &Gun::gunType)
        .Field("fireClip", &Gun::fireClip)
        .Field("audioSource", &Gun::audioSource)
        .Method("Fire", &Gun::Fire);
    // The key leaves out the Guns namespace, so data writes plain WeaponController. The cast on
    // LaunchWeapon picks the form that takes no arguments and returns nothing; with overloads
    // present, the bare member name would be ambiguous.
    r.Register<Guns::WeaponController>("WeaponController")
        .Base<Engine::Behaviour>()
        .Field("TargetTag", &Guns::WeaponController::TargetTag)
        .Field("CurrentWeapon", &Guns::WeaponController::CurrentWeapon)
        .Field("ShowCrosshair", &Guns::WeaponController::ShowCrosshair)
        .Method("LaunchWeapon", static_cast<void (Guns::WeaponController::*)()>(&Guns::WeaponController::LaunchWeapon))
        .Method("SwitchWeapon", &Guns::WeaponController::SwitchWeapon);
    // Besides its button name, this type exposes the objects it works with as fields, so they can
    // be wired up from data.
    r.Register<Guns::PlayerGunHandle>("PlayerGunHandle")
        .Base<Engine::Behaviour>()
        .Field("buttonName", &Guns::PlayerGunHandle::buttonName)
        .Field("weaponController", &Guns::PlayerGunHandle::weaponController)
        .Field("helicopterManager", &Guns::PlayerGunHandle::helicopterManager)
        .Field("virtualTargetTransform", &Guns::PlayerGunHandle::virtualTargetTransform);
}

}  // namespace App::Weapons

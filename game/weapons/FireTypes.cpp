/*
 * Describes the fire, flamethrower and grenade types to the engine's type registry, so that they
 * can be found and filled in by name. Each chain gives a type its name and base, then binds
 * strings to member pointers for its fields and, in a few cases, its methods. All of it goes into
 * one shared registry instance, so this has to run before these names are looked up. Nothing is
 * created here.
 */
#include "game/weapons/FireTypes.h"

#include "engine/core/TypeRegistry.h"
#include "engine/data/Fields.h"
#include "game/gui/AudioClipsAsset.h"
#include "game/gui/MeshFlames.h"
#include "game/gui/ParticlesGroup.h"
#include "engine/ui/Text.h"
#include "game/weapons/FireManager.h"
#include "game/core/TriggerStaySensor.h"
#include "game/weapons/FlamethrowerWeapon.h"
#include "game/weapons/GrenadeMesh.h"
#include "game/weapons/GrenadeThrowController.h"
#include "game/weapons/HumanFireManager.h"
#include "game/weapons/MolotovExplosion.h"
#include "game/weapons/MolotovSoundBreak.h"
#include "game/weapons/Skeleton.h"
#include "game/weapons/SkeletonEmitter.h"
#include "game/weapons/SkeletonMappingAsset.h"

namespace App::Weapons {

void RegisterFireTypes() {
    using namespace Player::SkeletonEffect;
    auto& r = Engine::TypeRegistry::Instance();
    // Registered with its name and base alone: it exposes no fields. The registered names carry no
    // namespace, so Particles::MeshFlames is just "MeshFlames", and a class of the same short name
    // elsewhere would claim the same entry.
    r.Register<Particles::ParticlesGroup>("ParticlesGroup").Base<Engine::Behaviour>();
    r.Register<Particles::MeshFlames>("MeshFlames")
        .Base<Engine::Behaviour>()
        .Field("flameColor", &Particles::MeshFlames::flameColor)
        .Field("charColor", &Particles::MeshFlames::charColor)
        .Field("charDuration", &Particles::MeshFlames::charDuration);
    // A data asset and not a behaviour, so its base is DataAsset; SkeletonMappingAsset below is
    // the other one of this kind.
    r.Register<AudioClipsAsset>("AudioClipsAsset").Base<Engine::DataAsset>().Field("clips", &AudioClipsAsset::clips);

    // The string and the member pointer are separate. Renaming a member in C++ forces a change to
    // the pointer, but the string compiles either way and has to stay as the data spells it. The
    // two methods are bound by name in the same manner.
    r.Register<HumanFireManager>("HumanFireManager")
        .Base<Engine::Behaviour>()
        .Field("yellClips", &HumanFireManager::yellClips)
        .Field("audioSource", &HumanFireManager::audioSource)
        .Field("rendererUpdater", &HumanFireManager::rendererUpdater)
        .Field("mesh", &HumanFireManager::mesh)
        .Field("mesh2", &HumanFireManager::mesh2)
        .Field("particlesGroup", &HumanFireManager::particlesGroup)
        .Method("UseVisibleMesh", &HumanFireManager::UseVisibleMesh)
        .Method("StopFire", &HumanFireManager::StopFire);
    r.Register<SkeletonMappingAsset>("SkeletonMappingAsset")
        .Base<Engine::DataAsset>()
        .Field("skeletonTemplate", &SkeletonMappingAsset::skeletonTemplate)
        .Field("burnedSkeletonTemplate", &SkeletonMappingAsset::burnedSkeletonTemplate)
        .Field("skeletonFireTemplate", &SkeletonMappingAsset::skeletonFireTemplate)
        .Field("items", &SkeletonMappingAsset::items);
    // Skeleton and SkeletonEmitter each have their own fireParent. A field belongs to the type
    // whose chain it is in, so the equal names do not clash.
    r.Register<Skeleton>("Skeleton").Base<Engine::Behaviour>().Field("fireParent", &Skeleton::fireParent);
    r.Register<SkeletonEmitter>("SkeletonEmitter")
        .Base<Engine::Behaviour>()
        .Field("mappingSkeleton", &SkeletonEmitter::mappingSkeleton)
        .Field("fireParent", &SkeletonEmitter::fireParent);
    // Only wreckFire is exposed. The vehicle explosion is left out because FireManager::Awake
    // looks it up on the object and would overwrite a value set here, and the water time is
    // private running state.
    r.Register<Util::FireManager>("FireManager").Base<Engine::Behaviour>().Field("wreckFire", &Util::FireManager::wreckFire);

    // Both ammunition counts are fields here next to the visual, hand and sound references, so a
    // template can set how much the weapon starts with.
    r.Register<FlamethrowerWeapon>("FlamethrowerWeapon")
        .Base<Engine::Behaviour>()
        .Field("flameParticles", &FlamethrowerWeapon::flameParticles)
        .Field("flameOuter", &FlamethrowerWeapon::flameOuter)
        .Field("flameCollider", &FlamethrowerWeapon::flameCollider)
        .Field("layerMask", &FlamethrowerWeapon::layerMask)
        .Field("maxDistance", &FlamethrowerWeapon::maxDistance)
        .Field("leftHandPosition", &FlamethrowerWeapon::leftHandPosition)
        .Field("fireClip", &FlamethrowerWeapon::fireClip)
        .Field("reloadClip", &FlamethrowerWeapon::reloadClip)
        .Field("audioSource", &FlamethrowerWeapon::audioSource)
        .Field("ammo", &FlamethrowerWeapon::ammo)
        .Field("ammoReserve", &FlamethrowerWeapon::ammoReserve);

    r.Register<GrenadeMesh>("GrenadeMesh").Base<Engine::Behaviour>().Field("grenadeType", &GrenadeMesh::grenadeType);
    // The character's wiring names the thrower already; its designer data and the release event come here.
    r.Register<GrenadeThrowController>("GrenadeThrowController")
        .Base<Engine::Behaviour>()
        .Field("throwForce", &GrenadeThrowController::throwForce)
        .Method("OnThrowGrenade", &GrenadeThrowController::OnThrowGrenade);
    // The radius, delay and minimal impulse are bound as fields, so they can be tuned in data
    // without touching the code; the other two name the objects for the bottle before and after it
    // breaks.
    r.Register<MolotovExplosion>("MolotovExplosion")
        .Base<Engine::Behaviour>()
        .Field("explosionRadius", &MolotovExplosion::explosionRadius)
        .Field("explosionDelay", &MolotovExplosion::explosionDelay)
        .Field("minimalExplosionImpulse", &MolotovExplosion::minimalExplosionImpulse)
        .Field("unbreakedObject", &MolotovExplosion::unbreakedObject)
        .Field("explosionObject", &MolotovExplosion::explosionObject);
    // The field "Fire" and the method "PlayFire" are separate entries, and the capital letter is
    // part of the name. PlayFire is registered as a method so that it can be called by its string.
    r.Register<MolotovSoundBreak>("MolotovSoundBreak")
        .Base<Engine::Behaviour>()
        .Field("impactsGlass", &MolotovSoundBreak::impactsGlass)
        .Field("Fire", &MolotovSoundBreak::Fire)
        .Field("audioSource", &MolotovSoundBreak::audioSource)
        .Method("PlayFire", &MolotovSoundBreak::PlayFire);
}

}  // namespace App::Weapons

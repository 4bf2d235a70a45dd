/*
 * Describes six helicopter component types to the type registry, each with its base and the fields
 * that can be set from outside the code. References and state that the components find or compute
 * at run time are left out.
 */
#include "game/vehicles/enemy/EnemyHelicopterTypes.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/data/Fields.h"
#include "game/vehicles/enemy/EnemyExplosion.h"
#include "game/vehicles/enemy/EnemyGunRaycast.h"
#include "game/vehicles/enemy/HelicopterAI.h"
#include "game/vehicles/enemy/HelicopterAIConfig.h"
#include "game/vehicles/enemy/HelicopterAim.h"
#include "game/vehicles/enemy/VirtualPlayer.h"
#include "game/weapons/WeaponController.h"

namespace App::Vehicles {

void RegisterEnemyHelicopterTypes() {
    auto& r = Engine::TypeRegistry::Instance();
    // HelicopterAI reads these values every frame; maxAimDistance becomes the length of the gun
    // ray.
    r.Register<HelicopterAIConfig>("HelicopterAIConfig")
        .Base<Engine::Behaviour>()
        .Field("maxAimDistance", &HelicopterAIConfig::maxAimDistance)
        .Field("maxShootingDuration", &HelicopterAIConfig::maxShootingDuration)
        .Field("delayAfterShooting", &HelicopterAIConfig::delayAfterShooting)
        .Field("rocketsPerMinute", &HelicopterAIConfig::rocketsPerMinute);
    // Just the weapon slots are listed: Awake finds the config and the ray, and FindPlayer the
    // player. The string and the member share the spelling "midlle", so a rename has to consider
    // both.
    r.Register<HelicopterAI>("HelicopterAI")
        .Base<Engine::Behaviour>()
        .Field("midlleWeaponController", &HelicopterAI::midlleWeaponController)
        .Field("leftWeaponController", &HelicopterAI::leftWeaponController)
        .Field("rightWeaponController", &HelicopterAI::rightWeaponController);
    r.Register<HelicopterAim>("HelicopterAim")
        .Base<Engine::Behaviour>()
        .Field("virtualPlayerTransform", &HelicopterAim::virtualPlayerTransform);
    // No fields, because the player is looked up by tag at run time.
    r.Register<VirtualPlayer>("VirtualPlayer").Base<Engine::Behaviour>();
    r.Register<EnemyGunRaycast>("EnemyGunRaycast").Base<Engine::Behaviour>();
    // If burnedObject is unset, the helicopter still explodes but leaves no wreck.
    r.Register<EnemyExplosion>("EnemyExplosion")
        .Base<Engine::Behaviour>()
        .Field("burnedObject", &EnemyExplosion::burnedObject);
}

}  // namespace App::Vehicles

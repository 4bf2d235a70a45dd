/*
 * Joins two template maps on the gun kind: one names the object to copy, the other the weapon
 * whose ammunition figures fill it. Awake takes both maps from the catalogue; without a container
 * or catalogue they are left as they were, and Create reports any kind it cannot find in both.
 */
#include "game/weapons/CollectableGunLoadFactory.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/data/AssetDatabase.h"
#include "game/core/ComponentLookupExtensions.h"
#include "game/core/ServiceLocator.h"
#include "game/core/TemplatesContainer.h"
#include "game/weapons/CollectableGunLoad.h"
#include "game/weapons/IWeapon.h"

namespace App::Weapons {

void CollectableGunLoadFactory::Awake() {
    TemplatesContainer* container = ServiceLocator::Get<TemplatesContainer>(true);
    if (!container) return;
    if (!container->gunCatalogue) {
        Engine::Log::Error("CollectableGunLoadFactory: the templates container has no gun catalogue.");
        return;
    }
    templates = container->gunCatalogue->GetSortedCollectableGunLoadTemplates();
    weaponLauncherTemplates = container->gunCatalogue->GetSortedWeaponLauncherTemplates();
}

Engine::GameObject* CollectableGunLoadFactory::Create(GunType gunType) {
    auto pickUp = templates.find(gunType);
    auto weapon = weaponLauncherTemplates.find(gunType);
    if (pickUp == templates.end() || weapon == weaponLauncherTemplates.end()) {
        Engine::Log::Error("CollectableGunLoadFactory: no pick-up or weapon template for gun type '" +
                           GunTypeName(gunType) + "'.");
        return nullptr;
    }
    Engine::World& world = GetWorld();
    Engine::AssetDatabase& assets = world.GetOrAddSystem<Engine::AssetDatabase>();
    // The weapon is only read for its magazine size and reserve, so its prototype is enough.
    // Checking it before the pick-up is instantiated means a failure leaves no stray object
    // behind.
    Engine::GameObject* weaponPrototype = assets.Prototype(world, weapon->second.id);
    const IWeapon* weaponTemplate = weaponPrototype ? weaponPrototype->GetComponent<IWeapon>() : nullptr;
    if (!weaponTemplate) return nullptr;  // the catalogue reported it when it was built
    Engine::GameObject* copy = assets.Instantiate(world, pickUp->second.id);
    if (!copy) return nullptr;
    // A copy without this component is still returned, with no load written.
    if (auto* load = GetComponentSafe<CollectableGunLoad>(*copy))
        load->gunLoad = GunLoad(gunType, weaponTemplate->GetAmmoMax(), weaponTemplate->GetAmmoCommonReserve());
    return copy;
}

}  // namespace App::Weapons

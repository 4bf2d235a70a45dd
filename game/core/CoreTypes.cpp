/*
 * Describes this module's data assets and components to the engine's single type registry, so that
 * they can be handled by text name. Each Register call opens a chain: Base links the parent type,
 * Field ties a name to a member, Method ties a name to a function, and Order gives a type its
 * place relative to others. Everything happens in one call of RegisterCoreGameTypes, which has to
 * run before these names are used. A member without a Field line keeps its C++ default or what
 * code assigns to it.
 */
#include "game/core/AttachUnder.h"
#include "game/core/CoreTypes.h"

#include "engine/core/TypeRegistry.h"
#include "engine/data/Fields.h"
#include "game/core/ApplyDamageRedirect.h"
#include "game/core/Armor.h"
#include "game/core/AttackZone.h"
#include "game/core/Collectable.h"
#include "game/core/ConfigContainer.h"
#include "game/core/DeathBloodManager.h"
#include "game/core/EasyButton.h"
#include "game/core/EnergyBar.h"
#include "game/core/EnergyScript.h"
#include "game/core/GameConfigAsset.h"
#include "game/core/Health.h"
#include "game/core/HealthBar.h"
#include "game/core/InactiveInstantiate.h"
#include "game/core/Maquette.h"
#include "game/core/PlayerEnergyBar.h"
#include "game/core/PlayerHealthBar.h"
#include "game/core/TemplatesContainer.h"
#include "game/core/TriggerStaySensor.h"
#include "game/core/WhoIsInitializer.h"
#include "game/economy/GunCatalogue.h"
#include "game/economy/SaveEntities.h"
#include "game/economy/VehicleCatalogue.h"
#include "game/economy/VehicleTemplateId.h"

namespace App {

void RegisterCoreGameTypes() {
    auto& r = Engine::TypeRegistry::Instance();
    // The strings stand apart from the C++ identifiers: renaming a member leaves its registered
    // name as it was, and changing a string changes the name that data must use.
    r.Register<GameConfigAsset>("GameConfigAsset")
        .Field("title", &GameConfigAsset::title)
        .Field("killMoneyPercentage", &GameConfigAsset::killMoneyPercentage)
        .Field("minKillMoney", &GameConfigAsset::minKillMoney)
        .Field("maxKillMoney", &GameConfigAsset::maxKillMoney);
    // The member pointers let the compiler check that each field exists and pass its type along; a
    // misspelt string goes unnoticed by it.
    r.Register<GunCatalogue>("GunCatalogue")
        .Base<Engine::DataAsset>()
        .Field("weaponLauncherTemplates", &GunCatalogue::weaponLauncherTemplates)
        .Field("collectableGunLoadTemplates", &GunCatalogue::collectableGunLoadTemplates)
        .Field("grenadeTemplates", &GunCatalogue::grenadeTemplates);
    // A list added to VehicleCatalogue stays unknown to the registry until it gets a line here.
    r.Register<VehicleCatalogue>("VehicleCatalogue")
        .Base<Engine::DataAsset>()
        .Field("templates", &VehicleCatalogue::templates)
        .Field("bikeTemplates", &VehicleCatalogue::bikeTemplates)
        .Field("superSportTemplates", &VehicleCatalogue::superSportTemplates)
        .Field("policeTemplates", &VehicleCatalogue::policeTemplates)
        .Field("taxiTemplates", &VehicleCatalogue::taxiTemplates)
        .Field("ambulanceTemplates", &VehicleCatalogue::ambulanceTemplates)
        .Field("firetruckTemplates", &VehicleCatalogue::firetruckTemplates)
        .Field("bicycles", &VehicleCatalogue::bicycles)
        .Field("gyroboards", &VehicleCatalogue::gyroboards)
        .Field("helicopters", &VehicleCatalogue::helicopters);
    // The consumed flag is not a field: it is run state and begins false on each new component.
    r.Register<Collectable>("Collectable").Base<Engine::Behaviour>();
    // Left unset, parent makes Awake log an error and leave the object where it is.
    r.Register<AttachUnder>("AttachUnder").Base<Engine::Behaviour>().Field("parent", &AttachUnder::parent);
    r.Register<VehicleTemplateId>("VehicleTemplateId").Base<Engine::Behaviour>().Field("tid", &VehicleTemplateId::tid);
    r.Register<ConfigContainer>("ConfigContainer").Base<Engine::Behaviour>().Field("gameConfig", &ConfigContainer::gameConfig);
    r.Register<TemplatesContainer>("TemplatesContainer")
        .Base<Engine::Behaviour>()
        .Field("gunCatalogue", &TemplatesContainer::gunCatalogue)
        .Field("vehicleCatalogue", &TemplatesContainer::vehicleCatalogue);

    // The entity kinds exist before anything in the scene can ask for them.
    r.Register<WhoIsInitializer>("WhoIsInitializer").Base<Engine::Behaviour>().Order(-1100);
    // The save tree comes first so that components reading it on creation find it built.
    r.Register<SaveSystem::SaveEntities>("SaveEntities").Base<Engine::Behaviour>().Order(-1000);
    // damageCapacity is the damage that a full armour takes: at 200, a hit of 50 costs 0.25 of it.
    // The current armour is no field, because Awake reads it from the player's save.
    r.Register<Armor>("Armor")
        .Base<Engine::Behaviour>()
        .Field("armorMesh", &Armor::armorMesh)
        .Field("damageCapacity", &Armor::damageCapacity);
    r.Register<Health>("Health").Base<Engine::Behaviour>().Field("maxHealth", &Health::maxHealth);
    r.Register<EnergyScript>("EnergyScript")
        .Base<Engine::Behaviour>()
        .Field("maxEnergy", &EnergyScript::maxEnergy)
        .Field("recoverySpeed", &EnergyScript::recoverySpeed)
        .Field("laserCost", &EnergyScript::laserCost)
        .Field("flyCost", &EnergyScript::flyCost);
    // The method name is the same text that ApplyDamage sends to its target, so the two must stay
    // equal for one redirect to lead to another.
    r.Register<ApplyDamageRedirect>("ApplyDamageRedirect")
        .Base<Engine::Behaviour>()
        .Field("targetGO", &ApplyDamageRedirect::targetGO)
        .Method("ApplyDamage", &ApplyDamageRedirect::ApplyDamage);
    // Without data, targetTags holds just "Player"; an empty primaryTargetTag makes IsInPrimary
    // answer the same as IsIn.
    r.Register<AttackZone>("AttackZone")
        .Base<Engine::Behaviour>()
        .Field("targetTags", &AttackZone::targetTags)
        .Field("primaryTargetTag", &AttackZone::primaryTargetTag);
    // ResetStates is registered by name although it is also an IResetable override, so it can be
    // reached without the C++ type.
    r.Register<DeathBloodManager>("DeathBloodManager")
        .Base<Engine::Behaviour>()
        .Field("bloodObject", &DeathBloodManager::bloodObject)
        .Method("ResetStates", &DeathBloodManager::ResetStates);
    r.Register<TriggerStaySensor>("TriggerStaySensor").Base<Engine::Behaviour>();
    // Limits how long a held press still reads as Pressed; 0.2 seconds unless data says otherwise.
    r.Register<EasyButton>("EasyButton").Base<Engine::Behaviour>().Field("maxPressedDuration", &EasyButton::maxPressedDuration);
    r.Register<Maquette>("Maquette").Base<Engine::Behaviour>().Field("replacementTemplate", &Maquette::replacementTemplate);
    r.Register<InactiveInstantiate>("InactiveInstantiate").Base<Engine::Behaviour>();
    r.Register<HealthBar>("HealthBar")
        .Base<Engine::Behaviour>()
        .Field("health", &HealthBar::health)
        .Field("label", &HealthBar::label)
        .Field("slider", &HealthBar::slider);
    // Builds on HealthBar, registered just before it, and adds no fields of its own.
    r.Register<PlayerHealthBar>("PlayerHealthBar").Base<HealthBar>();
    r.Register<EnergyBar>("EnergyBar")
        .Base<Engine::Behaviour>()
        .Field("energy", &EnergyBar::energy)
        .Field("slider", &EnergyBar::slider);
    // Same order as for the health bars: the plain bar first, then the type based on it.
    r.Register<PlayerEnergyBar>("PlayerEnergyBar").Base<EnergyBar>();
}

}  // namespace App

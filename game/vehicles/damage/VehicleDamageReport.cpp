/*
 * Builds the damage section from two sources: burning vehicles and wrecks are counted in the scene
 * at the time of the call, while explosions and broken items come from the world's running tally.
 * The first two can therefore fall again, for example when a wreck is removed.
 */
#include "game/vehicles/damage/VehicleDamageReport.h"

#include "engine/core/World.h"
#include "engine/data/RunReport.h"
#include "game/vehicles/damage/VehicleDamageTally.h"
#include "game/vehicles/damage/VehicleExplosion.h"
#include "game/vehicles/damage/WreckDestroyer.h"

namespace App::Vehicles {

void VehicleDamageReport::Add(Engine::World& world) {
    // Hands over Build as a callback rather than a finished result, so nothing is counted here.
    Engine::RunReport::AddSection(world, SectionName, [](Engine::World& w) { return Build(w); });
}

int VehicleDamageReport::Wrecks(Engine::World& world) {
    // A helicopter carries its removal switched off until it has crashed and become its own wreck.
    int wrecks = 0;
    for (const WreckDestroyer* destroyer : world.FindObjectsOfType<WreckDestroyer>())
        if (destroyer->IsEnabled()) ++wrecks;
    return wrecks;
}

nlohmann::json VehicleDamageReport::Build(Engine::World& world) {
    int burning = 0;
    for (VehicleExplosion* vehicle : world.FindObjectsOfType<VehicleExplosion>())
        if (!vehicle->Exploded() && vehicle->IsInFire()) ++burning;
    const VehicleDamageTally& tally = VehicleDamageTally::Of(world);
    return {{"burning", burning},
            {"exploded", tally.exploded},
            {"wrecks", Wrecks(world)},
            {"itemsBroken", tally.itemsBroken}};
}

}  // namespace App::Vehicles

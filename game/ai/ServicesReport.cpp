#include "game/ai/ServicesReport.h"

#include "engine/core/World.h"
#include "engine/data/RunReport.h"
#include "game/ai/AmbulanceAI.h"
#include "game/ai/FiretruckAI.h"
#include "game/ai/RescuerAIModule.h"

namespace App::AI {

void ServicesReport::Register(Engine::World& world) { Engine::RunReport::AddSection(world, SectionName, &Build); }

nlohmann::json ServicesReport::Build(Engine::World& world) {
    int ambulances = 0, onCall = 0;
    for (const AmbulanceAI* ambulance : world.FindObjectsOfType<AmbulanceAI>()) {
        ++ambulances;
        if (ambulance->DeathTarget.IsValid()) ++onCall;
    }
    int paramedics = 0, atWork = 0, treating = 0, revived = 0;
    for (const RescuerAIModule* rescuer : world.FindObjectsOfType<RescuerAIModule>()) {
        ++paramedics;
        if (rescuer->IsEnabled()) ++atWork;
        if (rescuer->Treating()) ++treating;
        revived += rescuer->Revived();
    }
    int fireTrucks = 0, fireTrucksOnCall = 0, spraying = 0;
    for (const FiretruckAI* truck : world.FindObjectsOfType<FiretruckAI>()) {
        ++fireTrucks;
        if (truck->TargetFire()) ++fireTrucksOnCall;
        if (truck->Spraying()) ++spraying;
    }
    return {{"ambulances", ambulances},
            {"ambulancesOnCall", onCall},
            {"paramedics", paramedics},
            {"paramedicsAtWork", atWork},
            {"paramedicsTreating", treating},
            {"bodiesRevived", revived},
            {"fireTrucks", fireTrucks},
            {"fireTrucksOnCall", fireTrucksOnCall},
            {"fireTrucksSpraying", spraying}};
}

}  // namespace App::AI

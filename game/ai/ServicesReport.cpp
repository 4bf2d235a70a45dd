/*
 * Counts the city's service units by going through the world's objects type by type, and returns
 * the totals as one flat JSON object. Register hands Build to the run report; Build keeps nothing
 * between calls, so its counts describe the moment it runs.
 */
#include "game/ai/ServicesReport.h"

#include "engine/core/World.h"
#include "engine/data/RunReport.h"
#include "game/ai/AmbulanceAI.h"
#include "game/ai/FiretruckAI.h"
#include "game/ai/RescuerAIModule.h"
#include "game/vehicles/enemy/HelicopterAI.h"

namespace App::AI {

void ServicesReport::Register(Engine::World& world) { Engine::RunReport::AddSection(world, SectionName, &Build); }

nlohmann::json ServicesReport::Build(Engine::World& world) {
    int ambulances = 0, onCall = 0;
    for (const AmbulanceAI* ambulance : world.FindObjectsOfType<AmbulanceAI>()) {
        ++ambulances;
        if (ambulance->DeathTarget.IsValid()) ++onCall;
    }
    // The counts overlap: a paramedic treating a body is in paramedics and treating, and in atWork
    // as well if its module is enabled.
    int paramedics = 0, atWork = 0, treating = 0, revived = 0;
    for (const RescuerAIModule* rescuer : world.FindObjectsOfType<RescuerAIModule>()) {
        ++paramedics;
        if (rescuer->IsEnabled()) ++atWork;
        if (rescuer->Treating()) ++treating;
        // A sum of counters that start again when a paramedic is recycled, so the total can fall
        // between two reports.
        revived += rescuer->Revived();
    }
    int fireTrucks = 0, fireTrucksOnCall = 0, spraying = 0;
    for (const FiretruckAI* truck : world.FindObjectsOfType<FiretruckAI>()) {
        ++fireTrucks;
        // Tested apart from spraying, so a truck spraying without a target fire adds to the
        // spraying count alone.
        if (truck->TargetFire()) ++fireTrucksOnCall;
        if (truck->Spraying()) ++spraying;
    }
    // The police helicopter is at work while its circuit shows it.
    int helicoptersActive = 0, inLineOfFire = 0, rounds = 0, rockets = 0;
    for (const Vehicles::HelicopterAI* helicopter : world.FindObjectsOfType<Vehicles::HelicopterAI>()) {
        ++helicoptersActive;
        if (helicopter->PlayerInLineOfFire()) ++inLineOfFire;
        rounds += helicopter->RoundsFired();
        rockets += helicopter->RocketsFired();
    }
    return {{"ambulances", ambulances},
            {"ambulancesOnCall", onCall},
            {"paramedics", paramedics},
            {"paramedicsAtWork", atWork},
            {"paramedicsTreating", treating},
            {"bodiesRevived", revived},
            {"fireTrucks", fireTrucks},
            {"fireTrucksOnCall", fireTrucksOnCall},
            {"fireTrucksSpraying", spraying},
            {"policeHelicoptersActive", helicoptersActive},
            {"policeHelicopterPlayerInLineOfFire", inLineOfFire},
            {"policeHelicopterRoundsFired", rounds},
            {"policeHelicopterRocketsFired", rockets}};
}

}  // namespace App::AI

/*
 * Counts the street traffic into one JSON section from the world's AI vehicles and junctions. Add
 * registers Build as a callback, so the figures date from the moment it runs, not from
 * registration.
 */
#include "game/vehicles/traffic/TrafficReport.h"

#include "engine/core/World.h"
#include "engine/data/RunReport.h"
#include "engine/physics/Rigidbody.h"
#include "game/vehicles/damage/VehicleDamageReport.h"
#include "game/vehicles/traffic/AIVehicle.h"
#include "game/vehicles/traffic/WaysControl.h"

namespace App::Vehicles {

nlohmann::json TrafficReport::Build(Engine::World& world) {
    int vehicles = 0, moving = 0, atLights = 0, queued = 0, far = 0;
    for (AIVehicle* ai : world.FindObjectsOfType<AIVehicle>()) {
        if (!ai->AIActive || ai->vehicleStatus != VehicleStatus::AI) continue;
        ++vehicles;
        const Engine::Rigidbody* body = ai->GetComponent<Engine::Rigidbody>();
        // A car without a rigidbody has no speed to measure and counts as standing.
        const bool standing = !body || body->Speed() < MovingSpeed;
        // The order decides: a standing car with `trafficStop` set counts at the lights even with
        // another car ahead. One standing for none of these reasons is in no group, so the three
        // can add up to less than `vehicles`.
        if (!standing) ++moving;
        else if (ai->trafficStop) ++atLights;
        else if (ai->RearGear || ai->vehicleAhead || ai->breakReservations[0]) ++queued;
        if (ai->omezeni > 1) ++far;
    }
    int lights = 0;
    for (WaysControl* junction : world.FindObjectsOfType<WaysControl>())
        if (junction->TCActive) ++lights;
    return {{"vehicles", vehicles},
            {"moving", moving},
            {"stoppedAtLights", atLights},
            {"queued", queued},
            {"wrecks", VehicleDamageReport::Wrecks(world)},
            {"farBrains", far},
            {"junctionsWithLights", lights}};
}

void TrafficReport::Add(Engine::World& world) {
    Engine::RunReport::AddSection(world, SectionName, [](Engine::World& w) { return Build(w); });
}

}  // namespace App::Vehicles

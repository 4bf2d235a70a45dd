/*
 * Turns the scene's SplineCircuit objects into a JSON section, built through a callback from
 * whatever world the run report hands it.
 */
#include "game/vehicles/helicopter/HelicopterReport.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/data/RunReport.h"
#include "game/vehicles/helicopter/SplineCircuit.h"

namespace App::Vehicles {

namespace {
// Two decimals are kept by scaling: 3.14159 becomes 314.159, rounds to 314 and comes back as 3.14.
double Rounded(float v) { return std::round(static_cast<double>(v) * 100.0) / 100.0; }
}  // namespace

void HelicopterReport::Add(Engine::World& world) {
    Engine::RunReport::AddSection(world, SectionName, [](Engine::World& w) { return Build(w); });
}

nlohmann::json HelicopterReport::Build(Engine::World& world) {
    nlohmann::json circuits = nlohmann::json::array();
    // The circuit's own object stays active while its path and helicopter come and go.
    for (const SplineCircuit* circuit : world.FindObjectsOfType<SplineCircuit>()) {
        nlohmann::json entry{{"name", circuit->Name()}, {"state", SplineCircuit::StateName(circuit->GetState())}};
        // The reference can be empty, so a circuit whose helicopter is gone or was never set still
        // gets an entry, with its name and state but no position.
        if (const Engine::GameObject* helicopter = circuit->vehicle.Get()) {
            const Engine::Vec3 at = helicopter->GetTransform().Position();
            entry["helicopter"] = helicopter->Name();
            entry["position"] = {Rounded(at.x), Rounded(at.y), Rounded(at.z)};
        }
        circuits.push_back(entry);
    }
    return nlohmann::json{{"circuits", circuits}};
}

}  // namespace App::Vehicles

/*
 * Builds the JSON section from whatever spawners and pools the world holds at that moment. Add
 * registers a callback, and Build does the work: it reads the spawners' public counters, counts
 * vehicles by looking through the world, and asks the pools for their sizes. A missing spawner or
 * pooler gives a JSON null under its key, so the keys themselves stay the same from one report to
 * the next.
 */
#include "game/spawn/SpawnReport.h"

#include "engine/core/World.h"
#include "engine/data/RunReport.h"
#include "game/core/TemplatesContainer.h"
#include "game/economy/VehicleTemplateId.h"
#include "game/spawn/EnemyPooler.h"
#include "game/spawn/HumanSpawner.h"
#include "game/spawn/VehicleSpawner.h"

namespace App::Spawn {

namespace {
// The vehicles in the city by the catalogue list their template belongs to ("other" for none).
nlohmann::json VehiclesByKind(Engine::World& world) {
    // Without a catalogue the list pointers below are null, and each vehicle found is counted as
    // "other".
    const VehicleCatalogue* catalogue = nullptr;
    if (const auto* templates = world.FindObjectOfType<TemplatesContainer>()) catalogue = templates->vehicleCatalogue.Get();
    const std::pair<const char*, const std::vector<Engine::TemplateRef>*> lists[] = {
        {"car", catalogue ? &catalogue->templates : nullptr},
        {"superSport", catalogue ? &catalogue->superSportTemplates : nullptr},
        {"police", catalogue ? &catalogue->policeTemplates : nullptr},
        {"taxi", catalogue ? &catalogue->taxiTemplates : nullptr},
        {"ambulance", catalogue ? &catalogue->ambulanceTemplates : nullptr},
        {"fireTruck", catalogue ? &catalogue->firetruckTemplates : nullptr},
        {"bike", catalogue ? &catalogue->bikeTemplates : nullptr}};
    nlohmann::json out = nlohmann::json::object();
    // The zeroes are written first so that kinds with no vehicle still appear, and so that the
    // increment below has a number to read.
    for (const auto& [name, list] : lists) out[name] = 0;
    out["other"] = 0;
    for (const VehicleTemplateId* id : world.FindObjectsOfType<VehicleTemplateId>()) {
        const char* kind = "other";
        // The search doesn't stop at a match, so the last matching list wins: a template listed
        // under both "car" and "police" counts as police. Police motorbikes come from the bike
        // list and so count as "bike" here.
        for (const auto& [name, list] : lists)
            if (list)
                for (const Engine::TemplateRef& ref : *list)
                    if (ref.id == id->tid) kind = name;
        out[kind] = out[kind].get<int>() + 1;
    }
    return out;
}

nlohmann::json Pool(const HumanPooler* pool) {
    // Becomes a JSON null, which tells an absent pool from an empty one with size 0.
    if (!pool) return nullptr;
    return {{"size", pool->Size()}, {"spare", pool->PooledCount()}};
}
}  // namespace

void SpawnReport::Add(Engine::World& world) {
    Engine::RunReport::AddSection(world, SectionName, [](Engine::World& w) { return Build(w); });
}

nlohmann::json SpawnReport::Build(Engine::World& world) {
    nlohmann::json out = nlohmann::json::object();
    nlohmann::json people = nullptr;
    if (const auto* spawner = world.FindObjectOfType<HumanSpawner>())
        people = {{"maxCount", spawner->maxHumanCount}, {"maxDistance", spawner->maxDistance},
                  {"counted", spawner->humanCount},     {"spawned", spawner->spawned},
                  {"spawnedPolice", spawner->spawnedPolice},
                  {"spawnedRiders", spawner->spawnedRiders}, {"despawned", spawner->despawned}};
    out["pedestrians"] = people;
    nlohmann::json traffic = nullptr;
    if (const auto* spawner = world.FindObjectOfType<VehicleSpawner>()) {
        nlohmann::json drawn = nlohmann::json::object();
        for (int k = 0; k < VehicleSpawnKinds::Count; ++k)
            drawn[VehicleSpawnKinds::Name(static_cast<VehicleSpawnKind>(k))] = spawner->spawnedByKind[static_cast<size_t>(k)];
        traffic = {{"maxCount", spawner->maxVehicleCount}, {"maxBikeCount", spawner->maxBikeCount},
                   {"maxDistance", spawner->maxDistance}, {"counted", spawner->vehicleCount},
                   {"spawned", spawner->spawned}, {"spawnedByKind", drawn}, {"despawned", spawner->despawned}};
    }
    out["vehicles"] = traffic;
    out["vehiclesByKind"] = VehiclesByKind(world);
    nlohmann::json pools = nullptr;
    if (const auto* pooler = world.FindObjectOfType<EnemyPooler>())
        pools = {{"civil", Pool(pooler->civilPooler.Get())},
                 {"police", Pool(pooler->policePooler.Get())},
                 {"rescuer", Pool(pooler->rescuerPooler.Get())}};
    out["pools"] = pools;
    return out;
}

}  // namespace App::Spawn

#pragma once
// The city at full strength for the benchmarks: the pedestrian and vehicle spawners with their caps raised to
// `people` and `vehicles`, the pools given the people the raised caps need (the city's own are sized for the
// game's highest quality), and the streets filled at once: the player is put at a random crossing every frame
// while both spawners check every frame, vehicles first (a node with anyone near it is not used), then people;
// the despawners' distances are raised so that nothing is taken back while the player is away. The player then
// stands at the start, too sturdy to die (a death panel would stop the game), and the city settles for two
// seconds. The far-walker throttle is on, as in the game.
#include <fstream>
#include <iterator>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "BenchWorld.h"
#include "engine/EngineModule.h"
#include "engine/core/EngineSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/data/AssetDatabase.h"
#include "engine/data/ProjectSettings.h"
#include "engine/data/SceneLoader.h"
#include "engine/nav/NavigationSystem.h"
#include "engine/physics/Rigidbody.h"
#include "game/GameModule.h"
#include "game/core/Health.h"
#include "game/core/Tags.h"
#include "game/spawn/Despawner.h"
#include "game/spawn/HumanSpawner.h"
#include "game/spawn/VehicleSpawner.h"

namespace Bench {

using Engine::Vec3;
constexpr float PopulationFrame = 1.0f / 60.0f;
constexpr const char* City = "SmallCity (Simple)";
// The street grid: line k of either axis at -156 + 52 k.
constexpr float FirstLine = -156.0f;
constexpr float Pitch = 52.0f;
constexpr int Lines = 7;
constexpr float Far = 1.0e6f;

const char* const Civilians[] = {"civilian_red", "civilian_green", "civilian_yellow", "civilian_white",
                                 "gangster",     "gunman_pistol",  "civilian_red",    "gunman_qk47"};

// Adds `count` people of the templates in turn to the pool of that name in the scene document.
inline void AddToPool(nlohmann::json& scene, const std::string& pool, const char* const* templates, size_t kinds, int count) {
    for (auto& root : scene["objects"]) {
        if (root.value("name", "") != "Pools") continue;
        for (auto& child : root["children"]) {
            if (child.value("name", "") != pool) continue;
            for (int i = 0; i < count; ++i)
                child["children"].push_back({{"template", templates[static_cast<size_t>(i) % kinds]},
                                             {"name", pool + " extra " + std::to_string(i)},
                                             {"position", {i * 0.5, -50.0, 0}}});
        }
    }
}

inline std::unique_ptr<Engine::World> MakeCity(int people, int vehicles) {
    auto world = MakeWorld();
    const std::string path = world->GetOrAddSystem<Engine::AssetDatabase>().ScenePath(City);
    nlohmann::json scene = nlohmann::json::parse(std::ifstream(path));
    // Drivers for every vehicle from the civilians (about one in five is a patrol car or a police motorbike),
    // officers for a fifth of the people and for the patrols, paramedics for the ambulances.
    const char* const officer[] = {"policeman"};
    const char* const paramedic[] = {"paramedic"};
    AddToPool(scene, "Civil Pool", Civilians, std::size(Civilians), people + vehicles);
    AddToPool(scene, "Police Pool", officer, 1, people / 4 + vehicles / 3);
    AddToPool(scene, "Rescuer Pool", paramedic, 1, vehicles / 5);
    world->SetSceneName(City, 0);
    Engine::SceneLoader::BuildScene(*world, scene, path);
    for (Engine::EngineSystem* system : world->Systems()) system->OnSceneLoaded(*world);
    return world;
}

inline void PutPlayer(Engine::GameObject& player, const Vec3& at) {
    player.GetTransform().SetPosition(at);
    if (auto* body = player.GetComponent<Engine::Rigidbody>()) {
        body->SetPosition(at);
        body->SetVelocity(Vec3(0.0f));
    }
}

// The people out in the city, walking or riding a bicycle or gyroboard, or the vehicles of the traffic.
inline int CountOut(Engine::World& world, bool people) {
    int n = 0;
    for (App::Spawn::Despawner* d : world.FindObjectsOfType<App::Spawn::Despawner>()) {
        const Engine::GameObject& go = d->GetGameObject();
        if (!go.ActiveInHierarchy() || d->IsPedestrian() != people) continue;
        const Engine::GameObject& root = d->GetTransform().Root()->GetGameObject();
        if (people ? &root == &go || root.CompareTag(App::Tags::Bicycle) || root.CompareTag(App::Tags::Gyroboard)
                   : go.CompareTag(App::Tags::Vehicle))
            ++n;
    }
    return n;
}

// Each frame both spawners check, from a random crossing, until `full` says the streets hold what they should
// (or `frames` have passed).
template <class Full>
void Fill(Engine::World& world, Engine::GameObject& player, Engine::Random& random, bool people, bool vehicles,
          int frames, Full full) {
    auto* humans = world.FindObjectOfType<App::Spawn::HumanSpawner>();
    auto* traffic = world.FindObjectOfType<App::Spawn::VehicleSpawner>();
    for (int i = 0; i < frames && !full(); ++i) {
        const float x = FirstLine + Pitch * static_cast<float>(random.Range(0, Lines));
        const float z = FirstLine + Pitch * static_cast<float>(random.Range(0, Lines));
        PutPlayer(player, Vec3(x, 0.1f, z));
        if (people) humans->checkTimer.FakeDone(App::Spawn::HumanSpawner::CheckInterval);
        if (vehicles) traffic->checkTimer.FakeDone(App::Spawn::VehicleSpawner::CheckInterval);
        world.Frame(PopulationFrame);
        for (App::Spawn::Despawner* d : world.FindObjectsOfType<App::Spawn::Despawner>()) d->clearDistance = Far;
    }
}

// The city of MakeCity filled to `people` and `vehicles`, the player back at the start, settled.
inline void Populate(Engine::World& world, int people, int vehicles) {
    world.GetSystem<Engine::NavigationSystem>()->EnsureMesh();
    world.Frame(PopulationFrame);
    auto* humans = world.FindObjectOfType<App::Spawn::HumanSpawner>();
    auto* traffic = world.FindObjectOfType<App::Spawn::VehicleSpawner>();
    humans->maxHumanCount = people;
    // The spawn ring reaches as far as the traffic's node search does.
    humans->maxDistance = 60;
    traffic->maxVehicleCount = vehicles;
    traffic->maxBikeCount = vehicles / 6;
    traffic->maxDistance = 100;
    Engine::GameObject* player = world.FindWithTag("Player");
    const Vec3 start = player->GetTransform().Position();
    Engine::Random random(17);
    Fill(world, *player, random, false, true, 40 * vehicles, [&] { return CountOut(world, false) >= vehicles; });
    Fill(world, *player, random, true, false, 40 * people, [&] { return CountOut(world, true) >= people; });
    PutPlayer(*player, start);
    // The player stands through whatever the crowd does: a dead or busted player's panel would stop the game.
    if (auto* health = player->GetComponent<App::Health>()) {
        health->maxHealth = 1.0e9f;
        health->ResetHealth(1.0f);
    }
    world.RunSeconds(2.0f, PopulationFrame);
}

}  // namespace Bench

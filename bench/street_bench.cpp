// Frame cost of the city with traffic motorbikes on its road network and pedestrians riding bicycles and
// gyroboards on its pavements, on the one main thread. The motorbikes start at the nodes of the streets with their
// riders seated, as in the motorbike benchmark. The riders are civilians put on the pavement within 45 m of the
// player, each seated on a new bicycle or gyroboard (in turn) as the people's spawner seats them, and carried by
// the vehicle's agent from one random point of the mesh to the next: the agents, the bicycles' animation, the
// crashers' watch, the modes and the riders' animators and limbs. The spawners are switched off so that the
// numbers stay what the arguments say, and the riders' vehicles are never taken away. bikes:0 riders:0 is the city
// alone. Counters: p99_ms (99th percentile of the measured frames), riding (riders still seated at the end),
// moving (street vehicles moving at the end), bikes_moving (motorbikes moving at the end).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "BenchWorld.h"
#include "TrafficPlacement.h"
#include "engine/EngineModule.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/data/AssetDatabase.h"
#include "engine/data/ProjectSettings.h"
#include "engine/data/SceneManager.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/Rigidbody.h"
#include "game/GameModule.h"
#include "game/ai/NavAreas.h"
#include "game/spawn/Despawner.h"
#include "game/spawn/HumanSpawner.h"
#include "game/spawn/Resetor.h"
#include "game/spawn/VehicleSpawner.h"
#include "game/vehicles/VehicleComponents.h"
#include "game/vehicles/traffic/AIVehicle.h"

namespace {

using App::Spawn::HumanSpawner;
using App::Vehicles::AIVehicle;
using Engine::Vec3;
constexpr float Frame = 1.0f / 60.0f;
constexpr float RiderRadius = 45.0f;
constexpr const char* Looks[] = {"civilian_green", "civilian_red", "civilian_white", "civilian_yellow"};

std::unique_ptr<Engine::World> MakeCity() {
    auto world = Bench::MakeCityWorld();
    if (Engine::GameObject* traffic = world->Find("Traffic")) world->DestroyImmediate(traffic);
    if (auto* people = world->FindObjectOfType<HumanSpawner>()) people->SetEnabled(false);
    if (auto* traffic = world->FindObjectOfType<App::Spawn::VehicleSpawner>()) traffic->SetEnabled(false);
    return world;
}

// `count` civilians on bicycles and gyroboards in turn, on the pavement around the player; their vehicles.
std::vector<Engine::GameObject*> PlaceRiders(Engine::World& world, int count) {
    std::vector<Engine::GameObject*> vehicles;
    auto* spawner = world.FindObjectOfType<HumanSpawner>();
    if (!spawner) return vehicles;
    spawner->maxDistance = static_cast<int>(RiderRadius);
    auto& assets = world.GetOrAddSystem<Engine::AssetDatabase>();
    for (int i = 0; i < count; ++i) {
        Vec3 at(0.0f);
        if (!spawner->TryFindPosition(at, nullptr, App::AI::NavAreas::WalkableMask, 0.0f, false, true)) continue;
        Engine::GameObject* person = assets.Instantiate(world, Looks[i % 4], at, Engine::Quat(1.0f, 0.0f, 0.0f, 0.0f));
        auto* resetor = person ? person->GetComponent<App::Spawn::Resetor>() : nullptr;
        if (!resetor) continue;
        spawner->Place(*resetor, at);
        const auto ride = i % 2 == 0 ? HumanSpawner::Ride::Bicycle : HumanSpawner::Ride::Gyroboard;
        Engine::GameObject* vehicle = spawner->SeatRider(*resetor, at, ride);
        if (!vehicle) continue;
        // Ridden for the whole run wherever it goes.
        if (auto* despawner = vehicle->GetComponent<App::Spawn::Despawner>()) despawner->SetEnabled(false);
        vehicles.push_back(vehicle);
    }
    return vehicles;
}

// range(0): traffic motorbikes; range(1): riding pedestrians.
void BM_CityWithMotorbikesAndRiders(benchmark::State& state) {
    const int bikeCount = static_cast<int>(state.range(0));
    const int riderCount = static_cast<int>(state.range(1));
    auto world = MakeCity();
    const std::vector<AIVehicle*> bikes =
        Bench::PlaceTraffic(*world, bikeCount, {"moto_street", "moto_police"}, "Motorbike ", true);
    world->RunFrames(1, Frame);
    const std::vector<Engine::GameObject*> riders = PlaceRiders(*world, riderCount);
    // Seated and away before the measuring starts.
    world->RunSeconds(2.0f, Frame);
    std::vector<double> frames;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        world->Frame(Frame);
        const double ms =
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        frames.push_back(ms);
        state.SetIterationTime(ms / 1000.0);
    }
    std::sort(frames.begin(), frames.end());
    if (!frames.empty()) state.counters["p99_ms"] = frames[std::min(frames.size() - 1, frames.size() * 99 / 100)];
    int riding = 0, moving = 0, bikesMoving = 0;
    for (Engine::GameObject* vehicle : riders) {
        const auto* hub = vehicle->GetComponent<App::Vehicles::VehicleComponents>();
        if (hub && hub->driver) ++riding;
        auto* agent = vehicle->GetComponent<Engine::NavMeshAgent>();
        if (agent && agent->IsActiveAndEnabled() && glm::length(agent->Velocity()) > 0.5f) ++moving;
    }
    for (const AIVehicle* bike : bikes)
        if (bike->GetComponent<Engine::Rigidbody>()->Speed() > 0.5f) ++bikesMoving;
    state.counters["placed"] = static_cast<double>(riders.size());
    state.counters["riding"] = riding;
    state.counters["moving"] = moving;
    state.counters["bikes_moving"] = bikesMoving;
}
// 10 s after the first 2 s, from the same start every time.
BENCHMARK(BM_CityWithMotorbikesAndRiders)
    ->ArgNames({"bikes", "riders"})
    ->Args({20, 40})
    ->Args({0, 40})
    ->Args({20, 0})
    ->Args({0, 0})
    ->Iterations(600)
    ->Repetitions(3)
    ->ReportAggregatesOnly(true)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();

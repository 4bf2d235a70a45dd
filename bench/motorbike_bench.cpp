// Frame cost of the city with traffic motorbikes riding its road network, street and police bikes in turn, each
// with its rider on the seat: their brains, the bikes' drives (thinned to every 5th step beyond 35 m of the
// player, animated only within 30 m), their physics on two wheel colliders, and the riders' animators, on the one
// main thread. The bikes start at the nodes of the streets as the traffic benchmark's cars do, and ride from there
// for as long as the benchmark runs, with the city's spawners peopling the streets around the player as in play
// (spawners:1) or switched off (spawners:0); bikes:0 is the city alone, for the bikes' share. Counters: p99_ms
// (99th percentile of the measured frames), moving (bikes moving at the end), seated (riders still on their bikes
// at the end).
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
#include "engine/physics/Rigidbody.h"
#include "game/GameModule.h"
#include "game/spawn/HumanSpawner.h"
#include "game/spawn/VehicleSpawner.h"
#include "game/vehicles/VehicleComponents.h"
#include "game/vehicles/traffic/AIVehicle.h"

namespace {

using App::Vehicles::AIVehicle;
constexpr float Frame = 1.0f / 60.0f;

std::unique_ptr<Engine::World> MakeCity() {
    auto world = Bench::MakeCityWorld();
    // The benchmark's own bikes take the place of the city's traffic.
    if (Engine::GameObject* traffic = world->Find("Traffic")) world->DestroyImmediate(traffic);
    return world;
}

// range(0): how many motorbikes ride; range(1): 1 with the city's spawners at work, 0 without them.
void BM_CityWithTrafficMotorbikes(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    auto world = MakeCity();
    if (state.range(1) == 0) {
        if (auto* people = world->FindObjectOfType<App::Spawn::HumanSpawner>()) people->SetEnabled(false);
        if (auto* traffic = world->FindObjectOfType<App::Spawn::VehicleSpawner>()) traffic->SetEnabled(false);
    }
    const std::vector<AIVehicle*> bikes =
        Bench::PlaceTraffic(*world, count, {"moto_street", "moto_police"}, "Motorbike ", true);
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
    int moving = 0, seated = 0;
    for (const AIVehicle* bike : bikes) {
        if (bike->GetComponent<Engine::Rigidbody>()->Speed() > 0.5f) ++moving;
        if (const auto* hub = bike->GetComponent<App::Vehicles::VehicleComponents>(); hub && hub->driver) ++seated;
    }
    state.counters["moving"] = moving;
    state.counters["seated"] = seated;
}
// 10 s of riding after the first 2 s, from the same start every time.
BENCHMARK(BM_CityWithTrafficMotorbikes)
    ->ArgNames({"bikes", "spawners"})
    ->Args({20, 1})
    ->Args({20, 0})
    ->Args({0, 0})
    ->Iterations(600)
    ->Repetitions(3)
    ->ReportAggregatesOnly(true)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();

// Frame cost of the city with 100 traffic cars driving its road network: their brains, the car drives, the car
// controllers, the wheels and the physics, on the one main thread. The cars stand at the nodes of the streets two
// by two at the start, in their lanes, without drivers (their stoppers, which brake empty cars, switched off), and
// drive from there for as long as the benchmark runs. With the brains' thinning, a brain 70 m or more from the
// player thinks every 15th frame at quality 1 and every 7th at quality 2; at quality 0 every 30th frame until the
// car first comes within 70 m, then every frame. Without it every brain thinks every frame.
// The brains are stepped by the benchmark just before each frame (the world's own update of them switched off), so
// that their share is measured apart: brains_us is the time of the 100 brains' frame, Time the whole frame with
// them. Counters also: brains_per_frame (brain passes per frame), p99_ms (99th percentile of the measured frames),
// moving (cars moving at the end), far (brains thinking rarely at the end).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "BenchWorld.h"
#include "TrafficPlacement.h"
#include "engine/EngineModule.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/data/AssetDatabase.h"
#include "engine/data/ProjectSettings.h"
#include "engine/data/SceneLoader.h"
#include "engine/data/SceneManager.h"
#include "engine/physics/Rigidbody.h"
#include "game/GameModule.h"
#include "game/vehicles/car/CarStopper.h"
#include "game/vehicles/traffic/AIVehicle.h"

namespace {

using App::Vehicles::AIVehicle;
using App::Vehicles::Node;
using App::Vehicles::NodeConnector;
using Engine::Vec3;
constexpr float Frame = 1.0f / 60.0f;
constexpr int Cars = 100;
constexpr const char* Kinds[] = {"car_sedan", "car_taxi", "car_sedan", "car_police", "car_supersport"};

std::unique_ptr<Engine::World> MakeCity() {
    auto world = Bench::MakeCityWorld();
    // The benchmark's own cars take the place of the city's.
    if (Engine::GameObject* traffic = world->Find("Traffic")) world->DestroyImmediate(traffic);
    return world;
}

// range(0): the stored quality (0, 1 or 2) with the thinning, or -1 for every brain thinking every frame.
void BM_CityWithTrafficDriving(benchmark::State& state) {
    const int quality = static_cast<int>(state.range(0));
    auto world = MakeCity();
    // Two cars on each of 50 streets, at their second and third nodes.
    const std::vector<AIVehicle*> brains =
        Bench::PlaceTraffic(*world, Cars, {std::begin(Kinds), std::end(Kinds)}, "Car ", false);
    for (AIVehicle* brain : brains)
        if (auto* stopper = brain->GetComponent<App::Vehicles::CarStopper>()) stopper->SetEnabled(false);
    world->RunFrames(1, Frame);
    for (AIVehicle* brain : brains) {
        // What the brains read from the stored quality at their start.
        brain->kooficient = 2 * std::max(quality, 0);
        brain->SetEnabled(false);
    }
    auto think = [&] {
        for (AIVehicle* brain : brains) {
            if (quality < 0) brain->omezeni = -1;
            brain->Update();
        }
    };
    for (int i = 0; i < 120; ++i) {
        think();
        world->Frame(Frame);
    }

    auto runs = [&] {
        int64_t n = 0;
        for (AIVehicle* brain : brains) n += brain->brainRuns;
        return n;
    };
    const int64_t runsBefore = runs();
    std::vector<double> frames;
    double brainsMs = 0.0;
    for (auto _ : state) {
        auto start = std::chrono::steady_clock::now();
        think();
        auto thought = std::chrono::steady_clock::now();
        world->Frame(Frame);
        auto end = std::chrono::steady_clock::now();
        brainsMs += std::chrono::duration<double, std::milli>(thought - start).count();
        const double ms = std::chrono::duration<double, std::milli>(end - start).count();
        frames.push_back(ms);
        state.SetIterationTime(ms / 1000.0);
    }
    std::sort(frames.begin(), frames.end());
    if (!frames.empty()) {
        state.counters["p99_ms"] = frames[std::min(frames.size() - 1, frames.size() * 99 / 100)];
        state.counters["brains_per_frame"] =
            static_cast<double>(runs() - runsBefore) / static_cast<double>(frames.size());
        state.counters["brains_us"] = 1000.0 * brainsMs / static_cast<double>(frames.size());
    }
    int moving = 0, far = 0;
    for (AIVehicle* brain : brains) {
        if (brain->GetComponent<Engine::Rigidbody>()->Speed() > 0.5f) ++moving;
        if (brain->omezeni > 1) ++far;
    }
    state.counters["moving"] = moving;
    state.counters["far"] = far;
    state.SetLabel(quality < 0 ? "no thinning" : "thinning, quality " + std::to_string(quality));
}
// 10 s of driving after the first 2 s, from the same start every time: the streets fill up with queues as the
// minutes go by (a blocked far brain counts its wait down only on the frames it thinks).
BENCHMARK(BM_CityWithTrafficDriving)
    ->ArgName("quality")
    ->Arg(1)
    ->Arg(2)
    ->Arg(0)
    ->Arg(-1)
    ->Iterations(600)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();

// Frame cost of the city at full strength (PopulationSetup.h): the pedestrian and vehicle spawners with their caps
// raised to 100 people and 25 vehicles, 200 and 50, and 400 and 100, everyone running the whole game: the
// arbiters, scanners, trackers and modules, the walkers, locomotion and bodies of the people; the traffic brains,
// car and motorbike controls and physics of the vehicles with their drivers; the spawners' checks and recounts and
// the despawners. The frames are measured after the city has settled.
//
// Counters: p50_ms and p99_ms of the measured frames, people (walking or riding) and vehicles out in the city
// when measuring.
// Run it on one core, as a phone's main thread would have: taskset -c 0 build/release/bench/population_bench
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "PopulationSetup.h"

namespace {

constexpr float Frame = 1.0f / 60.0f;

void BM_CityPopulation(benchmark::State& state) {
    const int people = static_cast<int>(state.range(0));
    const int vehicles = static_cast<int>(state.range(1));
    auto world = Bench::MakeCity(people, vehicles);
    Bench::Populate(*world, people, vehicles);

    std::vector<double> frames;
    for (auto _ : state) {
        auto begin = std::chrono::steady_clock::now();
        world->Frame(Frame);
        frames.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - begin).count());
    }
    std::sort(frames.begin(), frames.end());
    if (!frames.empty()) {
        state.counters["p50_ms"] = frames[frames.size() / 2];
        state.counters["p99_ms"] = frames[std::min(frames.size() - 1, frames.size() * 99 / 100)];
    }
    state.counters["people"] = Bench::CountOut(*world, true);
    state.counters["vehicles"] = Bench::CountOut(*world, false);
    state.counters["timeScale"] = world->GetTime().TimeScale();
}
BENCHMARK(BM_CityPopulation)
    ->ArgNames({"people", "vehicles"})
    ->Args({100, 25})
    ->Args({200, 50})
    ->Args({400, 100})
    ->Iterations(2000)
    ->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();

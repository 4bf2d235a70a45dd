// What the locator's cache saves: a cached service lookup against the scene-wide type search it replaces, and
// the cost of one save of the whole tree (player, garages and guns) into a real store file.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/core/World.h"
#include "engine/store/KeyValueStore.h"
#include "game/GameModule.h"
#include "game/core/ConfigContainer.h"
#include "game/core/GameStore.h"
#include "game/core/Health.h"
#include "game/core/ServiceLocator.h"
#include "game/economy/SaveEntities.h"

namespace {

// Two benchmarks look up one component type in identically filled scenes, through the locator and
// through the world's search, so their results compare size by size. The third changes the
// player's score, saves and commits in each iteration. Setup stays outside the timed loops.
void FillScene(Engine::World& world, int objects) {
    for (int i = 0; i < objects; ++i) world.CreateObject("O" + std::to_string(i))->AddComponent<App::Health>();
    // Added once, after the filler: with an argument of 1000 it sits on the 1001st object created
    // here.
    world.CreateObject("Config")->AddComponent<App::ConfigContainer>();
}

void BM_ServiceLookupCached(benchmark::State& state) {
    App::RegisterGameTypes();
    Engine::World world;
    FillScene(world, static_cast<int>(state.range(0)));
    for (auto _ : state) {
        auto* config = App::ServiceLocator::Get<App::ConfigContainer>();
        benchmark::DoNotOptimize(config);
        // Makes the compiler assume memory has changed, so it cannot reuse a lookup from an
        // earlier pass.
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_ServiceLookupCached)->Arg(1000)->Arg(10000);

void BM_SceneTypeSearch(benchmark::State& state) {
    App::RegisterGameTypes();
    Engine::World world;
    FillScene(world, static_cast<int>(state.range(0)));
    for (auto _ : state) {
        auto* config = world.FindObjectOfType<App::ConfigContainer>();
        benchmark::DoNotOptimize(config);
        benchmark::ClobberMemory();
    }
}
// Reported in microseconds, while the cached lookup uses the default nanoseconds; convert before
// comparing.
BENCHMARK(BM_SceneTypeSearch)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

void BM_SaveWholeTree(benchmark::State& state) {
    App::RegisterGameTypes();
    // The process id keeps benchmark processes running at once out of each other's directory.
    std::string dir = (std::filesystem::temp_directory_path() / ("savebench-" + std::to_string(getpid()))).string();
    Engine::KeyValueStore store;
    store.Open(dir + "/store.sqlite");
    Engine::World world;
    // The store is declared before the world, so it is destroyed later and this pointer outlives
    // the world.
    App::GameStore::Set(world, &store);
    world.CreateObject("Config")->AddComponent<App::ConfigContainer>();
    auto player = world.CreateObject("Saves")->AddComponent<App::SaveSystem::SaveEntities>()->PlayerSave();
    for (auto _ : state) {
        ++player->score;
        player->Save(true);
        store.Commit();  // what the frame does once
    }
    // Closed before its directory is deleted.
    store.Close();
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_SaveWholeTree)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();

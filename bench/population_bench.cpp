// Frame cost of the city with its people running their whole behaviour: 100, 200 and 400 pedestrians made from
// the game's templates (civilians of the four looks, gang members, gunmen and officers in turn) wandering the
// pavements, each with its arbiter, scanner, aggression tracker, modules, walker, locomotion and body, and the
// far-walker throttle on. The frames are measured after two seconds of settling.
// Counters: p50_ms and p99_ms of the measured frames, walking (pedestrians wandering at the end).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/EngineModule.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/data/AssetDatabase.h"
#include "engine/data/ProjectSettings.h"
#include "engine/data/SceneLoader.h"
#include "engine/data/SceneManager.h"
#include "engine/nav/NavMeshHit.h"
#include "engine/nav/NavigationSystem.h"
#include "game/GameModule.h"
#include "game/ai/AITransitions.h"
#include "game/ai/NavAreas.h"
#include "game/ai/NavmeshWalker.h"

namespace {

using Engine::Vec3;
constexpr float Frame = 1.0f / 60.0f;
const char* const Kinds[] = {"civilian_red", "civilian_green", "civilian_yellow", "civilian_white",
                             "gangster",     "gunman_pistol",  "civilian_red",    "policeman"};

std::unique_ptr<Engine::World> MakeCity() {
    Engine::Log::SetEchoToStderr(false);
    Engine::RegisterEngineTypes();
    App::RegisterGameTypes();
    auto world = std::make_unique<Engine::World>();
    Engine::ProjectSettings settings;
    settings.Load(Engine::AssetDatabase::DefaultRoot() + "/project.json");
    settings.ApplyTo(*world);
    Engine::InstallEngineSystems(*world, Engine::EngineOptions{true});
    world->MakeCurrent();
    world->GetOrAddSystem<Engine::SceneManager>().LoadSceneNow(*world, "SmallCity (Simple)");
    return world;
}

void BM_CityPopulation(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    auto world = MakeCity();
    auto* nav = world->GetSystem<Engine::NavigationSystem>();
    nav->EnsureMesh();
    Engine::Random random(17);
    nlohmann::json objects = nlohmann::json::array();
    for (int placed = 0; placed < count;) {
        Engine::NavMeshHit hit;
        const Vec3 p(random.Range(-160.0f, 160.0f), 0.2f, random.Range(-160.0f, 160.0f));
        if (!nav->SamplePosition(p, 2.0f, App::AI::NavAreas::WalkableMask, hit)) continue;
        objects.push_back({{"template", Kinds[placed % std::size(Kinds)]},
                           {"name", "Person " + std::to_string(placed)},
                           {"position", {hit.position.x, hit.position.y + 0.05f, hit.position.z}}});
        ++placed;
    }
    Engine::SceneLoader::BuildScene(*world, {{"objects", objects}}, "people.json");
    Engine::GameObject* player = world->FindWithTag("Player");
    for (auto* walker : world->FindObjectsOfType<App::AI::NavmeshWalker>())
        if (!walker->isPlayer) walker->hrac.Reset(player);
    world->RunSeconds(2.0f, Frame);

    std::vector<double> frames;
    for (auto _ : state) {
        auto start = std::chrono::steady_clock::now();
        world->Frame(Frame);
        frames.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    std::sort(frames.begin(), frames.end());
    if (!frames.empty()) {
        state.counters["p50_ms"] = frames[frames.size() / 2];
        state.counters["p99_ms"] = frames[std::min(frames.size() - 1, frames.size() * 99 / 100)];
    }
    int walking = 0;
    for (auto* person : world->FindObjectsOfType<App::AI::AITransitions>())
        if (person->RunningModule() == App::AI::AIModuleKind::FreeWalk) ++walking;
    state.counters["walking"] = walking;
}
BENCHMARK(BM_CityPopulation)->ArgName("people")->Arg(100)->Arg(200)->Arg(400)->Iterations(2000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();

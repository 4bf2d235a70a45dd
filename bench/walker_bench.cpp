// Frame cost of the city with 200 pedestrians wandering its pavements: each walker follows a path from its
// navigation agent to a destination from the RandomPositionFinder and asks for the next on arrival. With the
// far-walker throttle the walkers measure their distance to the player and those 40 m or more away step every
// 30th frame; without it (no reference object) every walker steps every frame. The third row has the same 200
// bodies standing, without walker or agent, for what the bodies cost by themselves.
// Counters: steps_per_frame (walker frame steps per frame), p99_ms (99th percentile of the measured frames),
// near (walkers within the throttle distance of the player at the end).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "BenchWorld.h"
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
#include "game/ai/NavAreas.h"
#include "game/ai/NavmeshWalker.h"

namespace {

using Engine::Vec3;
constexpr float Frame = 1.0f / 60.0f;
constexpr int Pedestrians = 200;

// Wanders the way the pedestrians' wandering behaviour does: a new random destination whenever the walker
// has none of its own.
class Wanderer : public Engine::Behaviour {
public:
    void Update() override {
        auto* walker = GetComponent<App::AI::NavmeshWalker>();
        if (walker && !walker->CompareCommand(this, App::AI::NavmeshWalkerState::RandomWalk))
            walker->GoRandom(this, App::AI::NavmeshWalkerSpeed::Walk);
    }
};

std::unique_ptr<Engine::World> MakeCity() {
    auto world = Bench::MakeCityWorld();
    return world;
}

// range(0): 1 throttled walkers, 0 walkers stepping every frame, -1 bodies without walkers.
void BM_CityWithWanderingPedestrians(benchmark::State& state) {
    const int variant = static_cast<int>(state.range(0));
    auto world = MakeCity();
    auto* nav = world->GetSystem<Engine::NavigationSystem>();
    nav->EnsureMesh();
    Engine::Random random(11);
    nlohmann::json objects = nlohmann::json::array();
    for (int placed = 0; placed < Pedestrians;) {
        Engine::NavMeshHit hit;
        const Vec3 p(random.Range(-160.0f, 160.0f), 0.2f, random.Range(-160.0f, 160.0f));
        if (!nav->SamplePosition(p, 2.0f, App::AI::NavAreas::WalkableMask, hit)) continue;
        nlohmann::json person = {{"template", "humanoid"},
                                 {"name", "Pedestrian " + std::to_string(placed)},
                                 {"position", {hit.position.x, hit.position.y + 0.05f, hit.position.z}},
                                 {"set", {{"CharacterControl", {{"optimizedForAI", true}}}}}};
        if (variant >= 0) {
            person["components"] = {{{"type", "NavMeshAgent"}, {"radius", 0.3}, {"stoppingDistance", 0.5}}};
            person["children"] = {{{"name", "AI"}, {"components", {{{"type", "NavmeshWalker"}}}}}};
        }
        objects.push_back(person);
        ++placed;
    }
    Engine::SceneLoader::BuildScene(*world, {{"objects", objects}}, "pedestrians.json");
    Engine::GameObject* player = world->FindWithTag("Player");
    std::vector<App::AI::NavmeshWalker*> walkers;
    for (auto* walker : world->FindObjectsOfType<App::AI::NavmeshWalker>()) {
        if (walker->isPlayer) continue;
        walker->GetGameObject().AddComponent<Wanderer>();
        if (variant == 1) walker->hrac.Reset(player);
        walkers.push_back(walker);
    }
    world->RunSeconds(2.0f, Frame);

    auto steps = [&] {
        int64_t n = 0;
        for (auto* w : walkers) n += w->FrameSteps();
        return n;
    };
    const int64_t stepsBefore = steps();
    std::vector<double> frames;
    for (auto _ : state) {
        auto start = std::chrono::steady_clock::now();
        world->Frame(Frame);
        frames.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    std::sort(frames.begin(), frames.end());
    if (!frames.empty()) {
        state.counters["p99_ms"] = frames[std::min(frames.size() - 1, frames.size() * 99 / 100)];
        state.counters["steps_per_frame"] = static_cast<double>(steps() - stepsBefore) / static_cast<double>(frames.size());
    }
    int near = 0;
    for (auto* w : walkers)
        if (Engine::Math::Distance(w->GetTransform().Position(), player->GetTransform().Position()) <
            App::AI::NavmeshWalker::FarDistance)
            ++near;
    state.counters["near"] = near;
    state.SetLabel(variant == 1 ? "throttled" : variant == 0 ? "every frame" : "bodies only");
}
BENCHMARK(BM_CityWithWanderingPedestrians)->ArgName("throttle")->Arg(1)->Arg(0)->Arg(-1)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();

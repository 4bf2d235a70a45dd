// Frame cost of the city with the player character alone, and of crowds of characters running the locomotion
// (every physics step a Move, every frame the animator and root motion), without AI. The crowd's counters:
// p99_ms (the 99th percentile of the measured frames) and contact_pairs (pairs the physics tracks).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "BenchWorld.h"
#include "engine/EngineModule.h"
#include "engine/core/World.h"
#include "engine/data/AssetDatabase.h"
#include "engine/data/ProjectSettings.h"
#include "engine/data/SceneLoader.h"
#include "engine/data/SceneManager.h"
#include "engine/physics/PhysicsWorld.h"
#include "game/GameModule.h"
#include "game/player/CharacterControl.h"

namespace {

constexpr float Frame = 1.0f / 60.0f;
// The body every person of the crowd is made from.
constexpr const char* CrowdTemplate = "humanoid";

// Walks a wide circle: forward with a steady pull to one side.
class CircleWalker : public Engine::Behaviour {
public:
    void FixedUpdate() override {
        auto* control = GetComponent<App::Player::CharacterControl>();
        if (!control) return;
        Engine::Transform& t = GetTransform();
        control->Move(t.Forward() + t.Right() * 0.3f, false, false);
    }
};

std::unique_ptr<Engine::World> MakeWorld() {
    auto world = Bench::MakeWorld(false);
    return world;
}

void Walk(Engine::World& world) {
    for (auto* control : world.FindObjectsOfType<App::Player::CharacterControl>())
        control->GetGameObject().AddComponent<CircleWalker>();
}

void BM_CityFrameWithThePlayerWalking(benchmark::State& state) {
    auto world = MakeWorld();
    world->GetOrAddSystem<Engine::SceneManager>().LoadSceneNow(*world, "SmallCity (Simple)");
    Walk(*world);
    world->RunSeconds(1.0f, Frame);
    for (auto _ : state) world->Frame(Frame);
    state.counters["objects"] = static_cast<double>(world->ObjectCount());
}
BENCHMARK(BM_CityFrameWithThePlayerWalking)->Unit(benchmark::kMicrosecond);

// `count` characters on open ground, 3 m apart in rows of 20, walking in circles after a second of settling.
void BuildCrowd(Engine::World& world, int count, bool forAI) {
    nlohmann::json objects = nlohmann::json::array();
    objects.push_back({{"name", "Main Camera"}, {"components", {{{"type", "AudioListener"}}}}});
    objects.push_back({{"name", "Ground"},
                       {"layer", 20},
                       {"position", {0, -0.5, 0}},
                       {"scale", {400, 1, 400}},
                       {"components", {{{"type", "BoxCollider"}}}}});
    for (int i = 0; i < count; ++i)
        objects.push_back({{"template", CrowdTemplate},
                           {"name", "Character " + std::to_string(i)},
                           {"position", {(i % 20) * 3.0f - 30.0f, 0.05f, (i / 20) * 3.0f - 15.0f}},
                           {"set", {{"CharacterControl", {{"optimizedForAI", forAI}}}}}});
    Engine::SceneLoader::BuildScene(world, {{"objects", objects}}, "crowd.json");
    Walk(world);
    world.RunSeconds(1.0f, Frame);
}

// range(0) characters; range(1) = 1 for the pedestrians' cheap mode.
void BM_FrameWithCharacters(benchmark::State& state) {
    auto world = MakeWorld();
    const bool forAI = state.range(1) != 0;
    BuildCrowd(*world, static_cast<int>(state.range(0)), forAI);
    std::vector<double> frames;
    for (auto _ : state) {
        auto start = std::chrono::steady_clock::now();
        world->Frame(Frame);
        frames.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    std::sort(frames.begin(), frames.end());
    if (!frames.empty()) state.counters["p99_ms"] = frames[std::min(frames.size() - 1, frames.size() * 99 / 100)];
    if (auto* physics = world->GetSystem<Engine::PhysicsWorld>())
        state.counters["contact_pairs"] = static_cast<double>(physics->ContactPairCount());
    state.SetLabel(forAI ? "optimizedForAI" : "full (ground ray, turning, footsteps)");
}
BENCHMARK(BM_FrameWithCharacters)
    ->ArgNames({"characters", "forAI"})
    ->Args({50, 1})
    ->Args({200, 0})
    ->Args({200, 1})
    ->Args({400, 1})
    ->Args({800, 1})
    ->Unit(benchmark::kMicrosecond);

// A spawner's work in a crowd of range(0): one more body made from the template and taken away again.
void BM_SpawnAndRemoveOneInACrowd(benchmark::State& state) {
    auto world = MakeWorld();
    BuildCrowd(*world, static_cast<int>(state.range(0)), true);
    auto* assets = world->GetSystem<Engine::AssetDatabase>();
    for (auto _ : state) {
        Engine::GameObject* go = assets->Instantiate(*world, CrowdTemplate, Engine::Vec3(0.0f, 0.05f, -40.0f),
                                                     Engine::Quat(1, 0, 0, 0));
        world->DestroyImmediate(go);
    }
}
// A fixed count: without frames in between the systems' lists only shed the removed at the next step.
BENCHMARK(BM_SpawnAndRemoveOneInACrowd)->Arg(0)->Arg(800)->Iterations(300)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();

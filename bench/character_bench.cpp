// Frame cost of the city with the player character alone, and of 200 characters running the locomotion
// (every physics step a Move, every frame the animator and root motion), without AI.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/EngineModule.h"
#include "engine/core/World.h"
#include "engine/data/AssetDatabase.h"
#include "engine/data/ProjectSettings.h"
#include "engine/data/SceneLoader.h"
#include "engine/data/SceneManager.h"
#include "game/GameModule.h"
#include "game/player/CharacterControl.h"

namespace {

constexpr float Frame = 1.0f / 60.0f;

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
    Engine::RegisterEngineTypes();
    App::RegisterGameTypes();
    auto world = std::make_unique<Engine::World>();
    Engine::ProjectSettings settings;
    settings.Load(Engine::AssetDatabase::DefaultRoot() + "/project.json");
    settings.ApplyTo(*world);
    Engine::InstallEngineSystems(*world, Engine::EngineOptions{true});
    world->MakeCurrent();
    return world;
}

void Walk(Engine::World& world) {
    for (Engine::GameObject* go : world.FindGameObjectsWithTag("Player")) go->AddComponent<CircleWalker>();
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

// 200 characters on open ground, 3 m apart; range(0) = 1 for the pedestrians' cheap mode.
void BM_FrameWith200Characters(benchmark::State& state) {
    auto world = MakeWorld();
    const bool forAI = state.range(0) != 0;
    nlohmann::json objects = nlohmann::json::array();
    objects.push_back({{"name", "Main Camera"}, {"components", {{{"type", "AudioListener"}}}}});
    objects.push_back({{"name", "Ground"},
                       {"layer", 20},
                       {"position", {0, -0.5, 0}},
                       {"scale", {400, 1, 400}},
                       {"components", {{{"type", "BoxCollider"}}}}});
    for (int i = 0; i < 200; ++i)
        objects.push_back({{"template", "player"},
                           {"name", "Character " + std::to_string(i)},
                           {"position", {(i % 20) * 3.0f - 30.0f, 0.05f, (i / 20) * 3.0f - 15.0f}},
                           {"set", {{"CharacterControl", {{"optimizedForAI", forAI}}}}}});
    Engine::SceneLoader::BuildScene(*world, {{"objects", objects}}, "crowd.json");
    Walk(*world);
    world->RunSeconds(1.0f, Frame);
    for (auto _ : state) world->Frame(Frame);
    state.SetLabel(forAI ? "optimizedForAI" : "full (ground ray, turning, footsteps)");
}
BENCHMARK(BM_FrameWith200Characters)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();

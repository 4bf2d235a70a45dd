// The menu's character selector: building the menu scene with its three characters standing on the dress stand
// and the selector showing the saved one, and one flip to the next character (shown, made the player model's,
// coloured). And in the city, one flip through the player's hats in the clothes shop (the preview and the panel's
// refresh).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/EngineModule.h"
#include "engine/core/World.h"
#include "engine/data/AssetDatabase.h"
#include "engine/data/ProjectSettings.h"
#include "engine/data/SceneManager.h"
#include "engine/input/Input.h"
#include "engine/store/StoreSystem.h"
#include "game/GameModule.h"
#include "game/economy/ClothesManager.h"
#include "game/economy/ClothesPanel.h"
#include "game/economy/PlayerSwitch.h"

namespace {

using namespace Engine;

struct Scene {
    std::unique_ptr<World> world;
    std::string store = (std::filesystem::temp_directory_path() / "economy_bench.sqlite").string();
    explicit Scene(const char* name) {
        RegisterEngineTypes();
        App::RegisterGameTypes();
        world = std::make_unique<World>();
        ProjectSettings settings;
        settings.Load(AssetDatabase::DefaultRoot() + "/project.json");
        settings.ApplyTo(*world);
        InstallEngineSystems(*world, EngineOptions{true});
        world->GetOrAddSystem<StoreSystem>().Open(store);
        world->Slot<Input>().SetScreen(1280, 720, 0.0f);
        if (name) Load(name);
    }
    bool Load(const char* name) { return world->GetOrAddSystem<SceneManager>().LoadSceneNow(*world, name); }
    ~Scene() {
        world.reset();
        std::error_code ec;
        std::filesystem::remove(store, ec);
    }
};

void BM_BuildMenuWithCharacterSelector(benchmark::State& state) {
    Scene scene(nullptr);
    for (auto _ : state) {
        if (!scene.Load("Menu")) state.SkipWithError("the menu did not load");
        benchmark::DoNotOptimize(scene.world->FindObjectOfType<App::Player::CharacterSelector::PlayerSwitch>());
    }
}
BENCHMARK(BM_BuildMenuWithCharacterSelector)->Unit(benchmark::kMillisecond);

void BM_SelectorFlip(benchmark::State& state) {
    Scene scene("Menu");
    scene.world->RunFrames(2, 0.02f);
    auto* selector = scene.world->FindObjectOfType<App::Player::CharacterSelector::PlayerSwitch>();
    for (auto _ : state) selector->MoveRight();
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_SelectorFlip)->Unit(benchmark::kMicrosecond);

void BM_ClothesFlip(benchmark::State& state) {
    Scene scene("SmallCity (Simple)");
    scene.world->RunFrames(2, 0.02f);
    auto* clothes = scene.world->FindObjectOfType<App::Player::Clothes::ClothesManager>();
    auto* panel = scene.world->FindObjectOfType<App::Player::Clothes::ClothesPanel>();
    if (panel) panel->SetEditedClothesKind(App::Player::Clothes::ClothesKind::Hat);
    for (auto _ : state) clothes->MoveRight(App::Player::Clothes::ClothesKind::Hat);
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_ClothesFlip)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();

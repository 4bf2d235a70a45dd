// The gun shop in the city: entering it (the zone runs the carousel, switches to the shop camera and shows the
// panel) alone, and until the camera has flown from the player to the first gun and stands still there, in game
// frames of 0.02 s with the whole city running; and one step along the row (the focus, the view's refresh, the
// camera's target).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/EngineModule.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/data/AssetDatabase.h"
#include "engine/data/ProjectSettings.h"
#include "engine/data/SceneManager.h"
#include "engine/input/Input.h"
#include "engine/store/StoreSystem.h"
#include "game/GameModule.h"
#include "game/economy/GunSliderControl.h"
#include "game/economy/shop/ExitShoppingButton.h"
#include "game/economy/shop/ShoppingZone.h"

namespace {

using namespace Engine;

constexpr float Frame = 0.02f;

struct City {
    std::unique_ptr<World> world;
    std::string store = (std::filesystem::temp_directory_path() / "shop_bench.sqlite").string();
    App::Shop::ShoppingZone* zone = nullptr;
    App::Shop::ExitShoppingButton* exit = nullptr;
    City() {
        RegisterEngineTypes();
        App::RegisterGameTypes();
        world = std::make_unique<World>();
        ProjectSettings settings;
        settings.Load(AssetDatabase::DefaultRoot() + "/project.json");
        settings.ApplyTo(*world);
        InstallEngineSystems(*world, EngineOptions{true});
        world->GetOrAddSystem<StoreSystem>().Open(store);
        world->Slot<Input>().SetScreen(1280, 720, 0.0f);
        if (!world->GetOrAddSystem<SceneManager>().LoadSceneNow(*world, "SmallCity (Simple)")) return;
        world->RunFrames(2, Frame);
        zone = world->FindObjectOfType<App::Shop::ShoppingZone>();
        // The panel is hidden until the shop is entered: the zone knows its exit button.
        exit = zone ? zone->exitShoppingButton.Get() : nullptr;
        if (exit) exit->sliderControl = zone->sliderControl;
    }
    bool CameraInPlace() const {
        const Transform& camera = world->Find("Main Camera")->GetTransform();
        const App::Shop::GunSliderControl* slider = zone->sliderControl.Get();
        return glm::length(camera.Position() - slider->GetTargetCameraPosition()) < 1e-4f &&
               Math::Angle(camera.Rotation(), slider->GetTargetCameraRotation()) < 1e-3f;
    }
    ~City() {
        world.reset();
        std::error_code ec;
        std::filesystem::remove(store, ec);
    }
};

void BM_EnterGunShop(benchmark::State& state) {
    City city;
    if (!city.zone || !city.exit) return state.SkipWithError("the city has no gun shop");
    for (auto _ : state) {
        city.zone->Enter();
        state.PauseTiming();
        city.exit->Press();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_EnterGunShop)->Unit(benchmark::kMicrosecond);

void BM_EnterGunShopUntilTheCameraIsInPlace(benchmark::State& state) {
    City city;
    if (!city.zone || !city.exit) return state.SkipWithError("the city has no gun shop");
    int frames = 0;
    for (auto _ : state) {
        city.zone->Enter();
        frames = 0;
        while (!city.CameraInPlace() && frames < 2000) {
            city.world->RunFrames(1, Frame);
            ++frames;
        }
        state.PauseTiming();
        city.exit->Press();
        city.world->RunFrames(1, Frame);
        state.ResumeTiming();
    }
    state.counters["frames"] = frames;
}
BENCHMARK(BM_EnterGunShopUntilTheCameraIsInPlace)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_GunShopStep(benchmark::State& state) {
    City city;
    if (!city.zone) return state.SkipWithError("the city has no gun shop");
    city.zone->Enter();
    App::Shop::GunSliderControl* slider = city.zone->sliderControl.Get();
    for (auto _ : state) {
        slider->MoveRight();
        benchmark::DoNotOptimize(slider->GetTargetCameraPosition());
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_GunShopStep)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();

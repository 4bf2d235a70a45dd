// One frame of the city's heads-up display with its mini-map: the display's own work (the bars, coins, stars,
// cross-hair, grenade bar, dashboard and the mini-map following the player and the view), the widgets' Dear ImGui
// draw lists, and the mini-map camera's draw list over the whole city (the map layer's pieces kept, the rest
// culled). No GL is involved in these; with a display, the last one also renders the mini-map's texture through GL
// (run it under xvfb-run with LIBGL_ALWAYS_SOFTWARE=1 for the software figure).
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <vector>

#include "engine/EngineModule.h"
#include "engine/core/World.h"
#include "engine/data/AssetDatabase.h"
#include "engine/data/ProjectSettings.h"
#include "engine/data/SceneManager.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawListBuilder.h"
#include "engine/render/GL.h"
#include "engine/render/RenderScene.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Window.h"
#include "engine/store/StoreSystem.h"
#include "engine/ui/UiRenderer.h"
#include "engine/ui/UiSystem.h"
#include "game/GameModule.h"
#include "game/gui/map/MiniMap.h"

namespace {

using namespace Engine;

struct City {
    std::unique_ptr<World> world;
    std::string store = (std::filesystem::temp_directory_path() / "hud_bench.sqlite").string();
    explicit City(bool headless) {
        RegisterEngineTypes();
        App::RegisterGameTypes();
        world = std::make_unique<World>();
        ProjectSettings settings;
        settings.Load(AssetDatabase::DefaultRoot() + "/project.json");
        settings.ApplyTo(*world);
        InstallEngineSystems(*world, EngineOptions{headless});
        world->GetOrAddSystem<StoreSystem>().Open(store);
        world->Slot<Input>().SetScreen(1280, 720, 0.0f);
        world->GetOrAddSystem<SceneManager>().LoadSceneNow(*world, "SmallCity (Simple)");
        world->RunFrames(10, 0.02f);
    }
    ~City() {
        world.reset();
        std::error_code ec;
        std::filesystem::remove(store, ec);
    }
    GameObject* Hud() const { return world->Find("HUD"); }
    App::GUI::MiniMap* MiniMap() const { return world->FindObjectOfType<App::GUI::MiniMap>(); }
    Camera* MiniMapCamera() const { return MiniMap()->miniMapCamera.Get(); }
};

// The display's behaviours, as the frame runs them.
void RunHud(const std::vector<Behaviour*>& behaviours) {
    for (Behaviour* b : behaviours) {
        b->Update();
        b->LateUpdate();
    }
}

std::vector<Behaviour*> HudBehaviours(City& city) {
    std::vector<Behaviour*> out = city.Hud()->GetComponentsInChildren<Behaviour>(false);
    out.push_back(city.MiniMap());
    return out;
}

void BM_HudAndMiniMapFrame(benchmark::State& state) {
    City city(true);
    const std::vector<Behaviour*> behaviours = HudBehaviours(city);
    UiSystem& ui = *city.world->GetSystem<UiSystem>();
    Camera* map = city.MiniMapCamera();
    ui.BuildDrawData(*city.world, 1280, 720);  // the font atlas, once
    DrawList list;
    for (auto _ : state) {
        RunHud(behaviours);
        benchmark::DoNotOptimize(ui.BuildDrawData(*city.world, 1280, 720));
        DrawListBuilder::Build(city.world->Slot<RenderScene>(), city.world->Slot<RenderSettings>(), map->MakeView(1.0f), list);
        benchmark::DoNotOptimize(list.batches.data());
    }
    state.counters["widgets"] = static_cast<double>(ui.Layout(*city.world).size());
    state.counters["vertices"] = static_cast<double>(ui.Renderer().LastVertexCount());
    state.counters["mapPieces"] = list.InstanceCount();
    state.counters["meshesConsidered"] = list.meshesConsidered;
}
BENCHMARK(BM_HudAndMiniMapFrame)->Unit(benchmark::kMicrosecond);

// The parts alone.
void BM_HudBehaviours(benchmark::State& state) {
    City city(true);
    const std::vector<Behaviour*> behaviours = HudBehaviours(city);
    for (auto _ : state) RunHud(behaviours);
    state.counters["behaviours"] = static_cast<double>(behaviours.size());
}
BENCHMARK(BM_HudBehaviours)->Unit(benchmark::kMicrosecond);

void BM_HudDrawLists(benchmark::State& state) {
    City city(true);
    UiSystem& ui = *city.world->GetSystem<UiSystem>();
    ui.BuildDrawData(*city.world, 1280, 720);
    for (auto _ : state) benchmark::DoNotOptimize(ui.BuildDrawData(*city.world, 1280, 720));
}
BENCHMARK(BM_HudDrawLists)->Unit(benchmark::kMicrosecond);

void BM_MiniMapCameraDrawList(benchmark::State& state) {
    City city(true);
    Camera* map = city.MiniMapCamera();
    DrawList list;
    for (auto _ : state) {
        DrawListBuilder::Build(city.world->Slot<RenderScene>(), city.world->Slot<RenderSettings>(), map->MakeView(1.0f), list);
        benchmark::DoNotOptimize(list.batches.data());
    }
    state.counters["drawn"] = list.InstanceCount();
}
BENCHMARK(BM_MiniMapCameraDrawList)->Unit(benchmark::kMicrosecond);

// Through GL: the mini-map's texture and the widget pass over it, the main camera off (its city view is the
// render benchmark's), waiting for the rasteriser.
void BM_GlHudAndMiniMap(benchmark::State& state) {
    if (!std::getenv("DISPLAY")) {
        state.SkipWithError("no display");
        return;
    }
    Window window;
    if (!window.Open("hud bench", 1280, 720, false)) {
        state.SkipWithError("no window");
        return;
    }
    {
        City city(false);
        city.world->GetOrAddSystem<RenderSystem>();
        if (Camera* main = Camera::Main(*city.world)) main->SetEnabled(false);
        for (auto _ : state) {
            window.BeginFrame();
            city.world->Render();
            glFinish();
            window.EndFrame();
        }
        state.counters["draws"] = city.world->GetSystem<RenderSystem>()->LastCounters().drawCalls;
    }
    window.Close();
}
BENCHMARK(BM_GlHudAndMiniMap)->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace

BENCHMARK_MAIN();

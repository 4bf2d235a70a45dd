// The panel switch in the city as the game makes it: one ShowPanel from the on-foot panel to the driving panel
// and back (the panels' exit and entry actions, their extra objects, the shared widgets hidden and shown), a
// pause and resume through the pauser, and the switch followed by the widget pass of the next frame (laying out
// the display that changed and building its draw lists).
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
#include "engine/ui/UiSystem.h"
#include "game/GameModule.h"
#include "game/core/Pauser.h"
#include "game/gui/panels/PanelsManager.h"

namespace {

using namespace Engine;
using App::GUI::PanelType;

struct City {
    std::unique_ptr<World> world;
    std::string store = (std::filesystem::temp_directory_path() / "panels_bench.sqlite").string();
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
        world->GetOrAddSystem<SceneManager>().LoadSceneNow(*world, "SmallCity (Simple)");
        world->RunFrames(10, 0.02f);
    }
    ~City() {
        world.reset();
        std::error_code ec;
        std::filesystem::remove(store, ec);
    }
    App::GUI::PanelsManager& Panels() const { return *world->FindObjectOfType<App::GUI::PanelsManager>(); }
};

void BM_PanelSwitch(benchmark::State& state) {
    City city;
    App::GUI::PanelsManager& panels = city.Panels();
    for (auto _ : state) {
        panels.ShowPanel(PanelType::Vehicle);
        panels.ShowPanel(PanelType::Game);
    }
    state.SetItemsProcessed(state.iterations() * 2);
    state.counters["panels"] = static_cast<double>(panels.panels.size());
}
BENCHMARK(BM_PanelSwitch)->Unit(benchmark::kMicrosecond);

void BM_PauseAndResume(benchmark::State& state) {
    City city;
    App::Pauser& pauser = *city.world->FindObjectOfType<App::Pauser>();
    for (auto _ : state) {
        pauser.Pause();
        pauser.Resume();
    }
    state.SetItemsProcessed(state.iterations() * 2);
}
BENCHMARK(BM_PauseAndResume)->Unit(benchmark::kMicrosecond);

// The switch and what the next frame's widget pass then does with the display.
void BM_PanelSwitchWithWidgetPass(benchmark::State& state) {
    City city;
    App::GUI::PanelsManager& panels = city.Panels();
    UiSystem& ui = *city.world->GetSystem<UiSystem>();
    ui.BuildDrawData(*city.world, 1280, 720);  // the font atlas, once
    bool driving = false;
    for (auto _ : state) {
        driving = !driving;
        panels.ShowPanel(driving ? PanelType::Vehicle : PanelType::Game);
        ui.ProcessInput(*city.world);
        benchmark::DoNotOptimize(ui.BuildDrawData(*city.world, 1280, 720));
    }
    state.counters["widgets"] = static_cast<double>(ui.Layout(*city.world).size());
}
BENCHMARK(BM_PanelSwitchWithWidgetPass)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();

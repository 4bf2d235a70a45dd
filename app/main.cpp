// The game executable: a window by default, --headless for simulation, tests and benchmarks.
#include <SDL2/SDL.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <memory>

#include "app/AppOptions.h"
#include "engine/EngineModule.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/data/AssetDatabase.h"
#include "engine/data/ProjectSettings.h"
#include "engine/data/RunReport.h"
#include "engine/data/SceneManager.h"
#include "engine/input/GameControllerSource.h"
#include "engine/input/Input.h"
#include "engine/input/InputBindings.h"
#include "engine/input/KeyboardMouseSource.h"
#include "engine/input/ScriptedTimeline.h"
#include "engine/render/Window.h"
#include "engine/store/StoreSystem.h"
#include "game/GameModule.h"

namespace {

// Returns the code it was given, so that main can report and leave in one statement.
int Fail(const std::string& message, int code) {
    std::fprintf(stderr, "app: %s\n", message.c_str());
    return code;
}

}  // namespace

int main(int argc, char** argv) {
    AppMain::AppOptions options;
    std::string error;
    if (!AppMain::ParseOptions(argc, argv, options, error)) return Fail(error, 2);
    // Looked at after the whole line has been parsed, so a bad argument next to --help still ends
    // with code 2.
    if (options.help) {
        std::printf("%s", AppMain::HelpText().c_str());
        return 0;
    }

    Engine::RegisterEngineTypes();
    App::RegisterGameTypes();

    Engine::World world;
    // Seeded before the settings are applied and the scene is loaded, so that numbers drawn from
    // this generator on the way follow --seed too.
    world.GetRandom().Seed(options.seed);
    auto& assets = world.GetOrAddSystem<Engine::AssetDatabase>();
    // The root has to be set before the first read: project.json and the input bindings are both
    // looked up under it.
    if (!options.assets.empty()) assets.SetRoot(options.assets);
    Engine::ProjectSettings settings;
    if (!settings.Load(assets.Root() + "/project.json")) return Fail("cannot load " + assets.Root() + "/project.json", 3);
    settings.ApplyTo(world);

    Engine::Window window;
    if (!options.headless) {
        if (!window.Open("Hero City", options.width, options.height, options.vsync))
            return Fail("cannot open a window (use --headless to run without one)", 4);
        if (options.fullscreen) window.SetFullscreen(true);
        // Controllers are hot-plugged through the window's event stream.
        if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0)
            Engine::Log::Warning(std::string("Game controllers are unavailable: ") + SDL_GetError());
    }
    Engine::InstallEngineSystems(world, Engine::EngineOptions{options.headless});

    auto& store = world.GetOrAddSystem<Engine::StoreSystem>();
    std::string storePath = options.store.empty() ? Engine::KeyValueStore::DefaultPath() : options.store;
    // A store that cannot be opened has said why in one line; the run goes on without saving.
    store.Open(storePath);

    // Input: keyboard and mouse, game controllers and the scripted timeline all feed the same named controls.
    auto& input = world.Slot<Engine::Input>();
    Engine::InputBindings bindings = Engine::InputBindings::FromFile(assets.Root() + "/data/input_bindings.json");
    auto keyboard = std::make_shared<Engine::KeyboardMouseSource>(bindings);
    auto pads = std::make_shared<Engine::GameControllerSource>(bindings);
    input.AddSource(keyboard);
    // Without a window no events are polled, so the keyboard source stays idle in a headless run
    // and the timeline is what can drive the controls.
    if (!options.headless) input.AddSource(pads);
    if (!options.input.empty()) {
        auto timeline = std::make_shared<Engine::ScriptedTimeline>();
        // The control names are handed over before the file is read, so that they are known while
        // it loads.
        timeline->SetKnownControls(bindings.ControlNames());
        if (!timeline->LoadFile(options.input)) return Fail("cannot load the input timeline '" + options.input + "'", 3);
        input.AddSource(timeline);
    }
    // A headless run sets the size once, from the options; with a window the loop sets it anew on
    // each pass.
    if (options.headless) input.SetScreen(options.width, options.height, 0.0f);
    // The hook holds a reference to the world's own Input slot. It passes unscaled time, so a
    // scripted input keeps its moment when the game slows or stops its scaled time.
    world.SetInputHook([&input](Engine::World& w) { input.Update(w.GetTime().UnscaledTime()); });

    auto& scenes = world.GetOrAddSystem<Engine::SceneManager>();
    // --scene names a scene of the build, or gives its build index.
    const std::string first = options.scene.empty() ? Engine::SceneManager::SceneNameForIndex(world, 0)
                                                    : Engine::SceneManager::BuildSceneName(world, options.scene);
    // An empty name means that the build has no such scene; the message then lists the names it
    // does have, as 'A', 'B'.
    if (first.empty()) {
        std::string names;
        for (const auto& name : settings.scenes) names += (names.empty() ? "'" : ", '") + name + "'";
        return Fail("the scene '" + options.scene + "' is not in the build; the build has " +
                        (names.empty() ? std::string("no scenes") : names + " (or their indexes)"), 3);
    }
    // The reason is the log's error line.
    if (!scenes.LoadSceneNow(world, first)) return 3;

    // An explicit --fixed-dt wins, and a headless run falls back to 1/60. The -1 left for a window
    // tells the loop to measure real time.
    const double fixedDt = options.fixedDt > 0 ? options.fixedDt : (options.headless ? 1.0 / 60.0 : -1.0);
    // Starts as taken when no file was asked for, which keeps the check in the loop from firing.
    bool screenshotTaken = options.screenshot.empty();
    // Started after the scene has loaded, so the loading time does not end up in the first frame's
    // length.
    auto last = std::chrono::steady_clock::now();
    int frames = 0;
    double elapsed = 0.0;
    bool quit = false;
    bool cursorShown = true;
    while (!quit) {
        // Both limits are tested before a frame runs, so --frames 0 runs none and still reaches
        // the commit and the report.
        if (options.frames >= 0 && frames >= options.frames) break;
        // The slack absorbs rounding: sixty steps of 1/60 can add up to a hair under 1, and
        // --seconds 1 would then run a 61st frame.
        if (options.seconds >= 0 && elapsed >= options.seconds - 1e-9) break;
        double dt = fixedDt;
        auto now = std::chrono::steady_clock::now();
        if (dt <= 0) dt = std::chrono::duration<double>(now - last).count();
        // Moved on in paused passes as well, so the time spent without focus is not handed to the
        // game as one huge step when it returns.
        last = now;

        if (!options.headless) {
            window.PollEvents([&](const SDL_Event& e) {
                keyboard->HandleEvent(e);
                pads->HandleEvent(e);
            });
            if (window.QuitRequested()) break;
            // The window reports density as a factor of 160 dpi; the input layer keeps dots per inch.
            input.SetScreen(window.Width(), window.Height(), window.Density() * 160.0f);
            // A game that lost focus stands still (audio and timers included) until it gets it back.
            if (window.ShouldPause() && fixedDt <= 0) {
                // The sleep keeps the waiting loop from using a whole core. Skipped passes count
                // towards neither --frames nor --seconds. With a fixed frame length the run goes
                // on without focus, as a reproducible run must.
                SDL_Delay(50);
                continue;
            }
        }

        world.Frame(static_cast<float>(dt));
        ++frames;
        elapsed += dt;
        // Sets a flag instead of leaving at once, so the frame just simulated is still drawn and
        // can still give the screenshot.
        if (Engine::Application::QuitRequested(world)) quit = true;

        if (!options.headless) {
            if (world.Slot<Engine::Application>().keepScreenOn && SDL_IsScreenSaverEnabled()) SDL_DisableScreenSaver();
            // SDL is called only when the wish changes; cursorShown starts as true because SDL
            // shows the cursor by default.
            if (input.CursorVisible() != cursorShown) {
                cursorShown = input.CursorVisible();
                SDL_ShowCursor(cursorShown ? SDL_ENABLE : SDL_DISABLE);
            }
            window.BeginFrame();
            world.Render();
            // elapsed already includes this frame: with --fixed-dt 0.5 and --at 1 the second frame
            // is the one saved. It is saved between Render and EndFrame, while that frame is the
            // current one.
            if (!screenshotTaken && elapsed >= options.screenshotAt) {
                // Set before saving, so a failed write is logged once and not tried again on each
                // later frame.
                screenshotTaken = true;
                if (!window.SaveScreenshot(options.screenshot))
                    Engine::Log::Error("Cannot write the screenshot '" + options.screenshot + "'.");
            }
            window.EndFrame();
        }
    }

    // Each way out of the loop leads here, so the store is committed before a report that cannot
    // be written ends the run with code 5.
    store.Store().Commit();
    if (!options.report.empty()) {
        std::ofstream out(options.report, std::ios::binary);
        out << Engine::RunReport::Text(world) << "\n";
        // A full disk shows only when the text is flushed.
        out.close();
        if (!out) return Fail("cannot write the report '" + options.report + "'", 5);
    }
    return 0;
}

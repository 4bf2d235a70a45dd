// CPU cost of the widget pass for a full heads-up display: laying it out, handling a frame's touches, and
// building the Dear ImGui draw lists (what the GL side then draws).
#include <benchmark/benchmark.h>

#include <string>

#include <nlohmann/json.hpp>

#include "engine/EngineModule.h"
#include "engine/core/World.h"
#include "engine/data/AssetDatabase.h"
#include "engine/data/ProjectSettings.h"
#include "engine/data/SceneLoader.h"
#include "engine/input/Input.h"
#include "engine/ui/FloatingText.h"
#include "engine/ui/UiRenderer.h"
#include "engine/ui/UiSystem.h"

namespace {

// The same point goes into both anchors, so the box does not stretch with its parent: w and h are
// its whole size, and x and y its offset from that point. Rect(1, 1, -150, -40, 260, 50) gives a
// 260 by 50 box offset by (-150, -40) from the parent's (1, 1) corner.
std::string Rect(float ax, float ay, float x, float y, float w, float h) {
    return R"({"type": "RectTransform", "anchorMin": [)" + std::to_string(ax) + "," + std::to_string(ay) +
           R"(], "anchorMax": [)" + std::to_string(ax) + "," + std::to_string(ay) + R"(], "anchoredPosition": [)" +
           std::to_string(x) + "," + std::to_string(y) + R"(], "sizeDelta": [)" + std::to_string(w) + "," +
           std::to_string(h) + "]}";
}

// `parts` and `children` are comma-separated JSON objects without the enclosing brackets, and
// either may be empty: its separator is then left out too, since a stray comma would make the text
// unparsable. Strings are pasted in unescaped, so a name must hold no quotes or backslashes.
std::string Widget(const std::string& name, const std::string& rect, const std::string& parts,
                   const std::string& children = "") {
    return R"({"name": ")" + name + R"(", "components": [)" + rect + (parts.empty() ? "" : ", " + parts) + "]" +
           (children.empty() ? "" : R"(, "children": [)" + children + "]") + "}";
}

// On-foot controls, mini-map, coins, stars, armour, weapon and grenade info, mission text, a dashboard and a
// handful of floating messages: about what the game shows at its busiest.
std::string Hud() {
    std::string w;
    // The comma goes before every widget but the first, so the list never ends in one.
    auto add = [&](const std::string& s) { w += (w.empty() ? "" : ",") + s; };
    // The two anchors differ, which Rect cannot express, so the rectangle is written out: with a
    // zero sizeDelta it covers the right 70% of the canvas.
    add(Widget("CameraPad", R"({"type": "RectTransform", "anchorMin": [0.3, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]})",
               R"({"type": "Joystick", "pad": true, "normalColor": [1, 1, 1, 0]})"));
    add(Widget("LeftJoystick", Rect(0, 0, 150, 150, 220, 220), R"({"type": "Joystick", "radius": 80,
        "horizontalAxis": "HorizontalJoystick", "verticalAxis": "VerticalJoystick"})"));
    const char* buttons[] = {"JumpButton", "AttackButton", "kick", "GrenadeButton", "RopeButton", "FlyButton",
                             "FlyUpButton", "FlyDownButton", "oci", "VehicleButton", "StartShoppingButton", "GarageDoorsButton"};
    // Three rows of four, counted from the (1, 0) corner: i % 4 is the column and the integer
    // division i / 4 the row. Button 5 is in column 1 of row 1, at (-190, 190). The 110 step
    // leaves 14 units between buttons 96 wide. The bound must match the length of `buttons`.
    for (int i = 0; i < 12; ++i)
        add(Widget(buttons[i], Rect(1, 0, -80.0f - 110.0f * static_cast<float>(i % 4), 80.0f + 110.0f * static_cast<float>(i / 4), 96, 96),
                   R"({"type": "TouchButton"})",
                   Widget("Icon", Rect(0.5f, 0.5f, 0, 0, 60, 60), R"({"type": "Image", "color": "#FFFFFFC0"})")));
    add(Widget("MiniMap", Rect(0, 1, 130, -130, 220, 220), R"({"type": "Image", "color": "#203040"})",
               Widget("PlayerIcon", Rect(0.5f, 0.5f, 0, 0, 16, 16), R"({"type": "Image", "color": "#FFFF00"})") + "," +
                   Widget("TargetArrow", Rect(0.5f, 0.5f, 0, 100, 20, 30), R"({"type": "Image", "color": "#FF4000"})")));
    add(Widget("Coins", Rect(1, 1, -150, -40, 260, 50), R"({"type": "Text", "text": "$ 1,234,567", "fontSize": 36})"));
    for (int i = 0; i < 4; ++i)
        add(Widget("Star" + std::to_string(i), Rect(1, 1, -260.0f + 45.0f * static_cast<float>(i), -100, 40, 40),
                   R"({"type": "Image", "color": "#FFD700"})"));
    add(Widget("Armor", Rect(0.5f, 1, 0, -30, 300, 16), R"({"type": "Slider", "value": 0.6, "interactable": false})"));
    add(Widget("WeaponInfo", Rect(1, 1, -150, -160, 260, 60), R"({"type": "Image", "color": "#00000080"})",
               Widget("Ammo", Rect(0.5f, 0.5f, 0, 0, 240, 40), R"({"type": "Text", "text": "120 / 360", "fontSize": 28})")));
    add(Widget("Grenades", Rect(1, 0, -520, 190, 60, 30), R"({"type": "Text", "text": "3", "fontSize": 24})"));
    // The one text here outside ASCII, so the text path also meets multi-byte UTF-8 characters.
    add(Widget("Mission", Rect(0.5f, 1, 0, -80, 600, 40),
               R"({"type": "Text", "text": "任务：在 02:30 内把乘客送到医院", "fontSize": 28})"));
    add(Widget("Crosshair", Rect(0.5f, 0.5f, 0, 0, 40, 40), R"({"type": "Image", "color": "#FFFFFF80"})"));
    add(Widget("Pause", Rect(0.5f, 1, 320, -40, 60, 60), R"({"type": "Image", "color": "#FFFFFFA0"}, {"type": "Button"})"));
    // The needle is spelled out because Widget has no way to give a rotation; the comma closing
    // its raw string separates it from Nitro.
    add(Widget("Dashboard", Rect(0.5f, 0, 0, 80, 300, 120), R"({"type": "Image", "color": "#00000080"})",
               Widget("Speed", Rect(0.5f, 0.5f, -60, 0, 120, 60), R"({"type": "Text", "text": "87", "fontSize": 48})") + "," +
                   Widget("Gear", Rect(0.5f, 0.5f, 60, 0, 60, 60), R"({"type": "Text", "text": "3", "fontSize": 48})") + "," +
                   R"({"name": "Needle", "rotation": [0, 0, -25], "components": [)" + Rect(0.5f, 0.5f, 0, -20, 6, 80) +
                   R"(, {"type": "Image", "color": "#FF0000"}]},)" +
                   Widget("Nitro", Rect(0.5f, 0, 0, 10, 260, 10), R"({"type": "Image", "filled": true, "fillAmount": 0.7})")));
    // Starts without messages; HudWorld fills it after the scene is built, finding it by the path
    // HUD/Messages, so both names must stay in step with that lookup.
    add(Widget("Messages", Rect(0.5f, 0.5f, 0, 80, 10, 10), R"({"type": "FloatingText"})"));
    return R"({"objects": [{"name": "HUD", "components": [{"type": "Canvas", "referenceResolution": [1280, 720]}],
        "children": [)" + w + "]}]}";
}

// Each benchmark function builds its own, before its timed loop, so no state passes from one run
// to the next. The types are registered before the scene is built because the JSON names its
// components by type string.
struct HudWorld {
    std::unique_ptr<Engine::World> world;
    HudWorld() {
        Engine::RegisterEngineTypes();
        world = std::make_unique<Engine::World>();
        Engine::ProjectSettings settings;
        settings.Load(Engine::AssetDatabase::DefaultRoot() + "/project.json");
        settings.ApplyTo(*world);
        Engine::InstallEngineSystems(*world, Engine::EngineOptions{true});
        world->Slot<Engine::Input>().SetScreen(1920, 1080, 0.0f);
        Engine::SceneLoader::BuildScene(*world, nlohmann::json::parse(Hud()), "hud.json");
        auto* messages = world->Find("HUD/Messages")->GetComponent<Engine::FloatingText>();
        const char* texts[] = {"+$1,500", "+50 health", "+ armor", "+120 ammo Rifle", "Minigun"};
        for (const char* t : texts) messages->Add(t, Engine::Vec4(0, 1, 0, 1), 100.0f);
        // Gets the work of the first frames done before anything is measured.
        world->RunFrames(2, 0.02f);
    }
};

void BM_HudDrawLists(benchmark::State& state) {
    HudWorld hud;
    auto& ui = *hud.world->GetSystem<Engine::UiSystem>();
    ui.BuildDrawData(*hud.world, 1920, 1080);  // builds the font atlas once
    // The world is not stepped between iterations, so each one rebuilds the lists from the same
    // display.
    for (auto _ : state) benchmark::DoNotOptimize(ui.BuildDrawData(*hud.world, 1920, 1080));
    state.counters["vertices"] = static_cast<double>(ui.Renderer().LastVertexCount());
    state.counters["nodes"] = static_cast<double>(ui.Layout(*hud.world).size());
}
BENCHMARK(BM_HudDrawLists)->Unit(benchmark::kMicrosecond);

// The layout of the same display in a city of range(0) other objects: it must not grow with the scene.
void BM_HudLayoutAmongObjects(benchmark::State& state) {
    HudWorld hud;
    // These objects stand outside the HUD's canvas, so the display to lay out is the same for both
    // arguments and a difference in time comes from the size of the scene.
    for (int64_t i = 0; i < state.range(0); ++i) hud.world->CreateObject("Thing " + std::to_string(i));
    auto& ui = *hud.world->GetSystem<Engine::UiSystem>();
    for (auto _ : state) benchmark::DoNotOptimize(ui.Layout(*hud.world));
    // Includes the HUD's own objects, so it is above zero for range(0) = 0 as well.
    state.counters["objects"] = static_cast<double>(hud.world->ObjectCount());
}
BENCHMARK(BM_HudLayoutAmongObjects)->Arg(0)->Arg(10000)->Unit(benchmark::kMicrosecond);

void BM_HudFrameWithTouches(benchmark::State& state) {
    // Layout, touch controls and pointer handling of a frame with two fingers down (stick and pad), plus the
    // rest of the headless frame.
    HudWorld hud;
    Engine::World& world = *hud.world;
    int frame = 0;
    // The hook holds `frame` by reference, so the world may run frames with it only while this
    // function's locals live.
    world.SetInputHook([&frame](Engine::World& w) {
        Engine::Input& in = w.Slot<Engine::Input>();
        in.BeginFrame();
        // `frame` is raised here, before the phases below are chosen: the first call sees 1 and
        // sends Began, later ones send Moved. The fingers are never lifted. The wobble runs from 0
        // to 19 and then starts again at 0.
        const float wobble = static_cast<float>(frame++ % 20);
        // On a screen 1920 wide the pad begins at 0.3 * 1920 = 576, so this finger, at 250 to 269,
        // stays left of it, and the second, at 1200, lands on it.
        in.AddTouch({0, frame == 1 ? Engine::TouchPhase::Began : Engine::TouchPhase::Moved, {250.0f + wobble, 250.0f}, {1, 0}});
        in.AddTouch({1, frame == 1 ? Engine::TouchPhase::Began : Engine::TouchPhase::Moved, {1200.0f, 700.0f + wobble}, {0, 1}});
        in.EndFrame();
    });
    for (auto _ : state) world.Frame(0.02f);
}
BENCHMARK(BM_HudFrameWithTouches)->Unit(benchmark::kMicrosecond);

}  // namespace

// Expands to main, which must stand outside the unnamed namespace to be the program's entry point.
BENCHMARK_MAIN();

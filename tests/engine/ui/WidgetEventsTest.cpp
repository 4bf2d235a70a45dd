/*
 * Replays scripted touches and a scripted mouse through the frame loop and checks which widget
 * events come out. A script goes into the scene's timeline, Input polls it each frame, and the UI
 * system turns the result into clicks, value changes and pointer events. Those are observed in two
 * ways: by C++ subscribers that fill counters and lists, and by bindings in the scene JSON that
 * call UiProbe methods by name. Scripts need enough frames after them to play out, at 0.02 s a
 * frame.
 */
#include <gtest/gtest.h>

#include "UiProbe.h"
#include "UiTestScene.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/PointerDownHandler.h"
#include "engine/ui/PointerUpHandler.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"

using namespace Engine;

namespace {

// Button "Play" covers (300, 260)-(500, 340); slider "Volume" (200, 100)-(600, 140); toggle "Mute" (20, 520)-(80, 580).
const char* Screen = R"([
  {"name": "Receiver", "components": [{"type": "UiProbe"}]},
  {"name": "UI", "components": [{"type": "Canvas"}], "children": [
    {"name": "Play", "components": [{"type": "RectTransform", "sizeDelta": [200, 80]}, {"type": "Image"},
      {"type": "Button", "onClick": [{"path": "/Receiver", "method": "Hit"},
                                      {"path": "/Receiver", "method": "Named", "text": "play"}]}]},
    {"name": "Volume", "components": [{"type": "RectTransform", "anchoredPosition": [0, -180], "sizeDelta": [400, 40]},
      {"type": "Slider", "value": 0.5, "onValueChanged": [{"path": "/Receiver", "method": "Value"}]}]},
    {"name": "Mute", "components": [{"type": "RectTransform", "anchorMin": [0, 1], "anchorMax": [0, 1],
      "pivot": [0, 1], "anchoredPosition": [20, -20], "sizeDelta": [60, 60]}, {"type": "Toggle"}]},
    {"name": "Locked", "components": [{"type": "RectTransform", "anchorMin": [1, 0], "anchorMax": [1, 0],
      "pivot": [1, 0], "sizeDelta": [100, 100]}, {"type": "Image"}, {"type": "Button", "interactable": false,
      "onClick": [{"path": "/Receiver", "method": "Hit"}]}]}]}])";

// Each test gets its own fixture, so scene, counters and lists start fresh. The widget pointers
// are borrowed from the world inside s and hold only while their objects exist.
class WidgetEvents : public ::testing::Test {
protected:
    void SetUp() override {
        // Must come before Build, because the scene JSON names UiProbe as a component type and its
        // methods as binding targets.
        UiTest::UiProbe::Register();
        s.Build(Screen);
        play = s.Get<Button>("UI/Play");
        volume = s.Get<Slider>("UI/Volume");
        mute = s.Get<Toggle>("UI/Mute");
        probe = s.Get<UiTest::UiProbe>("Receiver");
        // A failed lookup is fatal here, which keeps the test body from running with a null
        // widget.
        ASSERT_TRUE(play && volume && mute && probe);
        play->onClick.Subscribe([this] {
            ++clicks;
            // Read inside the callback to record which object the UI system names during the
            // click; a null one is recorded as an empty name.
            clickedName = s.ui().ClickedObject() ? s.ui().ClickedObject()->Name() : "";
        });
        volume->onValueChanged.Subscribe([this](float v) { changes.push_back(v); });
        mute->onValueChanged.Subscribe([this](bool on) { toggles.push_back(on); });
    }
    UiTest::Scene s;
    Button* play = nullptr;
    Slider* volume = nullptr;
    Toggle* mute = nullptr;
    UiTest::UiProbe* probe = nullptr;
    int clicks = 0;
    std::string clickedName;
    std::vector<float> changes;
    std::vector<bool> toggles;
};

}  // namespace

TEST_F(WidgetEvents, TapOnAButtonClicksItOnceAndRunsTheSceneBoundMethods) {
    s.Script(R"([{"t": 0.05, "tap": {"id": 0, "x": 400, "y": 300}}])");
    s.Run(10);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(clickedName, "Play");
    // Both bindings run once, in the order the scene lists them, and the second passes its "text"
    // value to Named.
    EXPECT_EQ(probe->calls, (std::vector<std::string>{"Hit", "Named play"}));
}

TEST_F(WidgetEvents, OnlyAReleaseOverThePressedButtonClicks) {
    struct Case {
        const char* script;
        // The expected count. In the loop below, plain clicks is the fixture's running counter and
        // c.clicks is this one.
        int clicks;
    };
    const Case cases[] = {
        // Press on it, slide off, release: no click.
        {R"([{"t": 0.05, "touch": {"id": 0, "phase": "began", "x": 400, "y": 300}},
             {"t": 0.09, "touch": {"id": 0, "phase": "moved", "x": 700, "y": 300}},
             {"t": 0.13, "touch": {"id": 0, "phase": "ended"}}])", 0},
        // Press elsewhere, slide onto it, release there: no click.
        {R"([{"t": 0.05, "touch": {"id": 1, "phase": "began", "x": 700, "y": 300}},
             {"t": 0.09, "touch": {"id": 1, "phase": "moved", "x": 400, "y": 300}},
             {"t": 0.13, "touch": {"id": 1, "phase": "ended"}}])", 0},
        // Wander off and back before releasing: a click.
        {R"([{"t": 0.05, "touch": {"id": 0, "phase": "began", "x": 400, "y": 300}},
             {"t": 0.09, "touch": {"id": 0, "phase": "moved", "x": 700, "y": 300}},
             {"t": 0.13, "touch": {"id": 0, "phase": "moved", "x": 450, "y": 320}},
             {"t": 0.17, "touch": {"id": 0, "phase": "ended"}}])", 1},
        // A cancelled touch never clicks.
        {R"([{"t": 0.05, "touch": {"id": 0, "phase": "began", "x": 400, "y": 300}},
             {"t": 0.09, "touch": {"id": 0, "phase": "canceled"}}])", 0},
        // Two fingers tapping it in turn: two clicks.
        {R"([{"t": 0.05, "tap": {"id": 0, "x": 350, "y": 300}}, {"t": 0.15, "tap": {"id": 1, "x": 450, "y": 300}}])", 2},
        // The button that is not interactable swallows the tap.
        {R"([{"t": 0.05, "tap": {"id": 0, "x": 750, "y": 50}}])", 0},
    };
    for (const Case& c : cases) {
        clicks = 0;
        probe->calls.clear();
        // All cases share one world whose clock keeps running, so the origin moves to the present
        // before each script. After the first case's 15 frames, 0.3 s have passed, and the second
        // case's event at 0.05 is due at about 0.35 s.
        s.timeline->SetTimeOrigin(s.world->GetTime().UnscaledTime());
        s.Script(c.script);
        s.Run(15);
        EXPECT_EQ(clicks, c.clicks) << c.script;
        // Each click on Play makes two probe calls, Hit and Named. The counter only listens to
        // Play, so for the last case it is this check that would notice the locked button running
        // its own Hit binding.
        EXPECT_EQ(static_cast<int>(probe->calls.size()), c.clicks * 2) << c.script;
    }
}

TEST_F(WidgetEvents, MouseClicksWhileThePointerControlIsHeld) {
    // The pointer moves between press and release, but both points lie inside Play, so it still
    // counts as one click.
    s.mouse->position = [](double t) { return t < 0.1 ? glm::vec2(400, 300) : glm::vec2(420, 310); };
    s.Script(R"([{"t": 0.05, "hold": "UiPointer"}, {"t": 0.13, "release": "UiPointer"}])");
    s.Run(10);
    EXPECT_EQ(clicks, 1);
}

TEST_F(WidgetEvents, DraggingTheSliderReportsEachChangeButSettingItFromCodeDoesNot) {
    volume->SetValue(0.25f);
    volume->SetValue(2.0f);  // clamped
    EXPECT_FLOAT_EQ(volume->Value(), 1.0f);
    // Back to the middle, so that the first touch, at a quarter, is a real change.
    volume->SetValue(0.5f);
    s.Run(2);
    EXPECT_TRUE(changes.empty());

    // Down at a quarter of the track, drag to three quarters, hold still, release.
    s.Script(R"([{"t": 0.05, "touch": {"id": 0, "phase": "began", "x": 300, "y": 120}},
                 {"t": 0.09, "touch": {"id": 0, "phase": "moved", "x": 500, "y": 125}},
                 {"t": 0.13, "touch": {"id": 0, "phase": "stationary"}},
                 {"t": 0.17, "touch": {"id": 0, "phase": "moved", "x": 900, "y": 125}},
                 {"t": 0.21, "touch": {"id": 0, "phase": "ended"}}])");
    s.Run(15);
    // The track runs from x = 200 to 600, so x = 300 gives (300 - 200) / 400 = 0.25 and x = 500
    // gives 0.75. x = 900 would give 1.75 and is clamped to 1. The stationary phase adds no entry.
    // These values are exact in binary, so comparing floats with == works.
    EXPECT_EQ(changes, (std::vector<float>{0.25f, 0.75f, 1.0f}));
    EXPECT_FLOAT_EQ(volume->Value(), 1.0f);
    // The binding receives the same values; UiProbe keeps the first four characters of each
    // number, so 0.250000 is recorded as 0.25.
    EXPECT_EQ(probe->calls, (std::vector<std::string>{"Value 0.25", "Value 0.75", "Value 1.00"}));
    volume->SetValue(0.1f);
    s.Run(2);
    // Still three entries: setting the value from code stays silent after a drag too.
    EXPECT_EQ(changes.size(), 3u);
}

TEST_F(WidgetEvents, ToggleFlipsOnClickOnly) {
    // Starts the toggle on without raising an event, so the first tap reports false and the second
    // true.
    mute->SetIsOn(true);
    EXPECT_TRUE(toggles.empty());
    s.Script(R"([{"t": 0.05, "tap": {"id": 0, "x": 50, "y": 550}}, {"t": 0.15, "tap": {"id": 0, "x": 50, "y": 550}}])");
    s.Run(15);
    EXPECT_EQ(toggles, (std::vector<bool>{false, true}));
    EXPECT_TRUE(mute->IsOn());
}

// Icon covers (375, 275) to (425, 325) and has no handler, so the first tap climbs to its parent
// Map. The second tap, at (10, 10), misses Icon and lands on Map directly.
TEST(WidgetPointerHandlers, DownAndUpReachTheNearestHandlerUpTheHierarchy) {
    UiTest::UiProbe::Register();
    UiTest::Scene s;
    s.Build(R"([{"name": "Receiver", "components": [{"type": "UiProbe"}]},
      {"name": "UI", "components": [{"type": "Canvas"}], "children": [
        {"name": "Map", "components": [{"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1],
          "sizeDelta": [0, 0]}, {"type": "PointerDownHandler", "onPointerDown": [{"path": "/Receiver",
          "method": "Named", "text": "down"}]}, {"type": "PointerUpHandler", "onPointerUp": [{"path": "/Receiver",
          "method": "Named", "text": "up"}]}], "children": [
          {"name": "Icon", "components": [{"type": "RectTransform", "sizeDelta": [50, 50]}, {"type": "Image"}]}]}]}])");
    std::vector<Vec2> downs;
    s.Get<PointerDownHandler>("UI/Map")->onPointerDown.Subscribe([&](const PointerEvent& e) { downs.push_back(e.position); });
    s.Script(R"([{"t": 0.05, "tap": {"id": 0, "x": 400, "y": 300}}, {"t": 0.15, "tap": {"id": 0, "x": 10, "y": 10}}])");
    s.Run(15);
    // The event carries the position of the touch, not the centre of the object that was hit.
    EXPECT_EQ(downs, (std::vector<Vec2>{{400, 300}, {10, 10}}));
    EXPECT_EQ(s.Get<UiTest::UiProbe>("Receiver")->calls,
              (std::vector<std::string>{"Named down", "Named up", "Named down", "Named up"}));
}

// The button has four bindings: an unknown method, a missing object, a good one, and one without a
// path, which goes to the button's own object. The two bad ones must not stop those after them.
TEST(WidgetPointerHandlers, BindingsFindTheirTargetWhenTheyRunAndBadOnesAreOneLogLineEach) {
    UiTest::UiProbe::Register();
    UiTest::Scene s;
    s.Build(R"([{"name": "Receiver", "components": [{"type": "UiProbe"}]},
      {"name": "UI", "components": [{"type": "Canvas"}], "children": [
        {"name": "B", "components": [{"type": "RectTransform", "sizeDelta": [100, 100]}, {"type": "UiProbe"},
          {"type": "Button", "onClick": [{"path": "/Receiver", "method": "Nope"}, {"path": "/Nowhere", "method": "Hit"},
            {"path": "/Receiver", "method": "Hit"}, {"method": "Named", "text": "self"}]}]}]}])");
    // Created after Build, so the messages counted below come from running the bindings, not from
    // loading the scene.
    LogCapture log;
    s.Script(R"([{"t": 0.05, "tap": {"id": 0, "x": 400, "y": 300}}])");
    s.Run(6);
    EXPECT_EQ(log.CountContaining("has a method 'Nope'"), 1);
    EXPECT_EQ(log.CountContaining("no object at '/Nowhere'"), 1);
    EXPECT_EQ(s.Get<UiTest::UiProbe>("Receiver")->calls, (std::vector<std::string>{"Hit"}));
    EXPECT_EQ(s.Get<UiTest::UiProbe>("UI/B")->calls, (std::vector<std::string>{"Named self"}));
}

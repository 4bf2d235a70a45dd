/*
 * Parses small JSON documents into InputBindings and checks both the resulting lists and the log
 * lines written on the way. Loading is tolerant: a bad entry costs one message and is left out
 * while its neighbours still load, and malformed JSON gives empty bindings instead of a failure.
 * Each LogCapture is created before the parsing it observes, since its counts cover those
 * messages.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/input/InputBindings.h"

namespace {

using Engine::InputBindings;

TEST(InputBindings, BadEntriesAreLoggedOnceEachAndSkipped) {
    Engine::LogCapture log;
    const InputBindings b = InputBindings::FromString(R"({
        "keys": [{"key": "space", "button": "JumpButton"}, {"key": "nokey", "button": "X"}, {"key": "e"}, 5],
        "keyAxes": [{"axis": "Horizontal", "negative": "a", "positive": "d"}, {"axis": "H", "negative": "a"}],
        "mouseButtons": [{"mouse": "fourth", "button": "X"}],
        "mouseMotion": [{"axis": "Mouse X", "direction": "x", "scale": "big"}],
        "gamepad": {"deadZone": 2, "buttons": [{"pad": "a", "button": "JumpButton", "key": "space"}, {"pad": "z", "button": "X"}],
                    "axes": [{"pad": "leftx", "axis": "Horizontal"}], "axisButtons": [{"pad": "lefttrigger", "button": "F", "threshold": 0}]},
        "joysticks": []
    })", "bindings.json");
    // Entry numbers in the messages count from 0, so the valid "space" is entry 0 and the three
    // after it are dropped.
    EXPECT_EQ(b.keys.size(), 1u);
    EXPECT_EQ(b.keyAxes.size(), 1u);
    EXPECT_TRUE(b.mouseButtons.empty());
    // A bad optional value drops the whole entry; it does not fall back to a default scale.
    EXPECT_TRUE(b.mouseMotion.empty());
    EXPECT_TRUE(b.padButtons.empty());
    EXPECT_EQ(b.padAxes.size(), 1u);
    EXPECT_TRUE(b.padAxisButtons.empty());
    // The 2 in the data is refused, not clamped, so the default stays in force.
    EXPECT_FLOAT_EQ(b.PadDeadZone(), InputBindings::DefaultPadDeadZone);
    const std::vector<std::string> expected{
        "keys entry 1: unknown key 'nokey'", "keys entry 2: missing text field 'button'", "keys entry 3: not an object",
        "keyAxes entry 1: missing text field 'positive'", "mouseButtons entry 0: unknown mouse button 'fourth'",
        "mouseMotion entry 0: 'scale' is not a number", "gamepad deadZone", "gamepad buttons entry 0: needs exactly one",
        "gamepad buttons entry 1: unknown gamepad button 'z'", "gamepad axisButtons entry 0: 'threshold'",
        "unknown section 'joysticks'"};
    // Each fragment must match exactly one line, so a new one has to be specific enough not to
    // occur in another message. The two totals below then rule out extra lines that no fragment
    // covers.
    for (const std::string& fragment : expected) EXPECT_EQ(log.CountContaining(fragment), 1) << fragment;
    EXPECT_EQ(log.CountContaining("Input bindings 'bindings.json'"), static_cast<int>(expected.size()));
    EXPECT_EQ(log.Lines().size(), expected.size());
}

TEST(InputBindings, OverrideReplacesOnlyTheNamedControls) {
    InputBindings b = InputBindings::FromString(R"({"keys": [{"key": "e", "button": "VehicleButton"},
        {"key": "f", "button": "VehicleButton"}, {"key": "q", "button": "kick"}]})");
    // Replacement goes by control, not by key: naming VehicleButton once removes both its "e" and
    // "f" bindings. "kick" is not named and stays in front, the new entry follows it, and "Tab" is
    // stored in lower case.
    b.Override(InputBindings::FromString(R"({"keys": [{"key": "Tab", "button": "VehicleButton"}], "gamepad": {"deadZone": 0.1}})"));
    ASSERT_EQ(b.keys.size(), 2u);
    EXPECT_EQ(b.keys[0].key, "q");
    EXPECT_EQ(b.keys[1].key, "tab");
    EXPECT_EQ(b.keys[1].button, "VehicleButton");
    EXPECT_FLOAT_EQ(b.PadDeadZone(), 0.1f);
}

TEST(InputBindings, UnreadableDataLogsOneLine) {
    Engine::LogCapture log;
    const InputBindings b = InputBindings::FromString("{\"keys\": [", "broken.json");
    EXPECT_TRUE(b.keys.empty());
    EXPECT_EQ(log.Count("Input bindings 'broken.json': malformed JSON; no bindings loaded."), 1);
    // A file that cannot be read adds one line as well, which brings the total to 2.
    InputBindings::FromFile("/nonexistent/bindings.json");
    EXPECT_EQ(log.Lines().size(), 2u);
}

}  // namespace

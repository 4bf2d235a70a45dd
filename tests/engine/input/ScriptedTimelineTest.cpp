/*
 * Checks how a ScriptedTimeline turns a JSON list of timed entries into the buttons, keys, axes
 * and touches that an Input reports. A script is loaded into a timeline, the timeline is added to
 * an Input as a source, and Update is called with rising times while the state after a frame is
 * compared with what the script asks for. Entries are checked at load and take effect in Update,
 * so errors can be logged at both points. A LogCapture has to exist before the step whose lines it
 * counts.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/input/InputBindings.h"
#include "engine/input/ScriptedTimeline.h"

namespace {

using Engine::Input;
using Engine::ScriptedTimeline;
using Engine::TouchPhase;

// Added up frame by frame this does not stay on round decimals: three steps give
// 0.30000000000000004, which is past an entry at 0.3, so that entry is due on frame 3.
constexpr double Step = 0.1;

// Replays a script frame by frame at a fixed step, the way the engine loop drives it.
struct Replay {
    Input input;
    std::shared_ptr<ScriptedTimeline> timeline = std::make_shared<ScriptedTimeline>();
    // One below the first frame, because Frame() counts up before it updates; the first call plays
    // frame 0 at time 0.
    int frame = -1;

    explicit Replay(const std::string& script) {
        timeline->LoadString(script, "test.json");
        input.AddSource(timeline);
    }
    void Frame() {
        ++frame;
        double time = 0.0;
        for (int i = 0; i < frame; ++i) time += Step;  // accumulated, as a game clock is
        input.Update(time);
    }
    // lastFrame is included: RunTo(1) on a new Replay plays frames 0 and 1.
    void RunTo(int lastFrame) {
        while (frame < lastFrame) Frame();
    }
};

// The entries are not in time order, yet each has to fire at its own time. The press at 0.3 shows
// on frame 3 alone, the hold on AttackButton lasts from 0.1 through 0.3 with its up edge on frame
// 4, and the mouse axis keeps 0.5 to the end because no entry sets it back. Key names match in
// either case: "Left Shift" and "left shift" drive one key.
TEST(ScriptedTimeline, PressLastsExactlyOneFrameAndHoldsLastUntilReleased) {
    Replay replay(R"([
        {"t": 0.3, "press": "JumpButton"},
        {"t": 0, "hold": "Vertical", "value": 1},
        {"t": 0.1, "hold": "AttackButton"},
        {"t": 0.4, "release": "AttackButton"},
        {"t": 0.5, "release": "Vertical"},
        {"t": 0.2, "axis": "Mouse X", "value": 0.5},
        {"t": 0.2, "key": "Left Shift", "hold": true},
        {"t": 0.4, "key": "left shift", "hold": false}
    ])");
    struct Expect {
        bool jump, jumpDown, attack, attackUp, shift;
        float vertical, mouseX;
    };
    const std::vector<Expect> frames{
        {false, false, false, false, false, 1.0f, 0.0f},  // t = 0
        {false, false, true, false, false, 1.0f, 0.0f},   // 0.1
        {false, false, true, false, true, 1.0f, 0.5f},    // 0.2
        {true, true, true, false, true, 1.0f, 0.5f},      // 0.3 (0.30000000000000004)
        {false, false, false, true, false, 1.0f, 0.5f},   // 0.4
        {false, false, false, false, false, 0.0f, 0.5f},  // 0.5
    };
    for (std::size_t f = 0; f < frames.size(); ++f) {
        replay.Frame();
        const Expect& e = frames[f];
        const Input& in = replay.input;
        EXPECT_EQ(in.GetButton("JumpButton"), e.jump) << "frame " << f;
        EXPECT_EQ(in.GetButtonDown("JumpButton"), e.jumpDown) << "frame " << f;
        EXPECT_EQ(in.GetButton("AttackButton"), e.attack) << "frame " << f;
        EXPECT_EQ(in.GetButtonUp("AttackButton"), e.attackUp) << "frame " << f;
        EXPECT_EQ(in.GetKey("left shift"), e.shift) << "frame " << f;
        EXPECT_FLOAT_EQ(in.GetAxis("Vertical"), e.vertical) << "frame " << f;
        EXPECT_FLOAT_EQ(in.GetAxis("Mouse X"), e.mouseX) << "frame " << f;
    }
    EXPECT_TRUE(replay.timeline->Finished());
}

// An entry due at 0.15 is still ahead on frame 1 (time 0.1) and fires on frame 2 (0.2), the first
// update past its time; it is delayed, not dropped.
TEST(ScriptedTimeline, EntriesBetweenFramesFireOnTheNextFrame) {
    Replay replay(R"([{"t": 0.15, "press": "FlyButton"}])");
    replay.RunTo(1);
    EXPECT_FALSE(replay.input.GetButton("FlyButton"));
    replay.Frame();
    EXPECT_TRUE(replay.input.GetButtonDown("FlyButton"));
}

// A touch with no entry on a frame turns Stationary, and an ended one is gone on the next frame.
// The tap spans two frames from a single entry: finger 1 begins at 0.1 and ends at 0.2.
TEST(ScriptedTimeline, TouchesGoThroughTheirPhases) {
    Replay replay(R"([
        {"t": 0, "touch": {"id": 0, "phase": "began", "x": 100, "y": 200}},
        {"t": 0.2, "touch": {"id": 0, "phase": "moved", "x": 130, "y": 190}},
        {"t": 0.3, "touch": {"id": 0, "phase": "ended"}},
        {"t": 0.1, "tap": {"id": 1, "x": 5, "y": 6}}
    ])");
    struct Expect {
        std::vector<std::pair<int, TouchPhase>> touches;
    };
    const std::vector<Expect> frames{
        {{{0, TouchPhase::Began}}},
        {{{0, TouchPhase::Stationary}, {1, TouchPhase::Began}}},
        {{{0, TouchPhase::Moved}, {1, TouchPhase::Ended}}},
        {{{0, TouchPhase::Ended}}},
        {{}},
    };
    for (std::size_t f = 0; f < frames.size(); ++f) {
        replay.Frame();
        std::vector<std::pair<int, TouchPhase>> seen;
        for (const auto& touch : replay.input.Touches()) seen.emplace_back(touch.fingerId, touch.phase);
        EXPECT_EQ(seen, frames[f].touches) << "frame " << f;
        if (f == 2) {
            // The delta is taken from the position before, (100, 200): 130 - 100 = 30 and 190 -
            // 200 = -10.
            EXPECT_EQ(replay.input.Touches()[0].position, glm::vec2(130.0f, 190.0f));
            EXPECT_EQ(replay.input.Touches()[0].deltaPosition, glm::vec2(30.0f, -10.0f));
        }
    }
}

TEST(ScriptedTimeline, BadEntriesAreLoggedOnceEachAndTheRestPlays) {
    Engine::LogCapture log;
    Replay replay(R"([
        {"t": 0, "press": "JumpButton"},
        {"t": 0, "jump": "JumpButton"},
        {"press": "JumpButton"},
        {"t": "soon", "press": "JumpButton"},
        {"t": 0, "axis": "Mouse X"},
        {"t": 0, "press": 3},
        {"t": 0, "press": "A", "hold": "B"},
        {"t": 0, "key": "nokey", "hold": true},
        {"t": 0, "touch": {"id": 0, "phase": "wiggle", "x": 1, "y": 1}},
        {"t": 0, "touch": {"id": 4, "phase": "ended"}},
        7,
        {"t": 0.1, "hold": "kick"}
    ])");
    // Positions in the script's list, counted from zero. Entry 9 is not among them because it is
    // well formed and loads.
    const std::vector<int> badIndexes{1, 2, 3, 4, 5, 6, 7, 8, 10};
    for (int index : badIndexes)
        EXPECT_EQ(log.CountContaining("Input timeline 'test.json' entry " + std::to_string(index) + ":"), 1) << index;
    EXPECT_EQ(replay.timeline->EntryCount(), 3u);

    replay.Frame();
    // Ending a touch that never began is only found out when it plays.
    EXPECT_EQ(log.CountContaining("Input timeline 'test.json' entry 9: touch 4 is not down"), 1);
    // Nine errors from loading and one from playing make ten.
    EXPECT_EQ(log.Texts(Engine::LogLevel::Error).size(), badIndexes.size() + 1);
    EXPECT_TRUE(replay.input.GetButtonDown("JumpButton"));
    replay.Frame();
    EXPECT_TRUE(replay.input.GetButton("kick"));
}

TEST(ScriptedTimeline, UnreadableScriptsLogOneLineAndReplayNothing) {
    struct Case {
        std::string json, fragment;
    };
    for (const Case& c : std::vector<Case>{{"[{\"t\": 0,", "malformed JSON"}, {"{\"t\": 0}", "expected a list"}}) {
        // A new capture for each case keeps the lines of the case before out of the count.
        Engine::LogCapture log;
        ScriptedTimeline timeline;
        EXPECT_FALSE(timeline.LoadString(c.json, "broken.json"));
        ASSERT_EQ(log.Lines().size(), 1u);
        EXPECT_NE(log.Lines()[0].text.find("'broken.json'"), std::string::npos);
        EXPECT_NE(log.Lines()[0].text.find(c.fragment), std::string::npos);
        EXPECT_EQ(timeline.EntryCount(), 0u);
    }
    Engine::LogCapture log;
    ScriptedTimeline timeline;
    EXPECT_FALSE(timeline.LoadFile("/nonexistent/timeline.json"));
    EXPECT_EQ(log.CountContaining("Input timeline '/nonexistent/timeline.json' could not be read"), 1);
}

TEST(ScriptedTimeline, LoadsFromFileAndRewindReleases) {
    const std::string path = ::testing::TempDir() + "input_timeline_test.json";
    // The unnamed stream closes at the end of this statement, so the whole script is on disk
    // before LoadFile opens it.
    std::ofstream(path) << R"({"entries": [{"t": 0, "hold": "RopeButton"}]})";
    Input input;
    auto timeline = std::make_shared<ScriptedTimeline>();
    ASSERT_TRUE(timeline->LoadFile(path));
    // The loaded script is held in memory, so the updates below do not need the file.
    std::remove(path.c_str());
    input.AddSource(timeline);
    input.Update(0.0);
    EXPECT_TRUE(input.GetButton("RopeButton"));

    timeline->Rewind();
    // Script times count from the origin. With 10, the entry at t = 0 is due at time 10, so the
    // update at 5 sees the hold let go and the one at 10 sees a new press.
    timeline->SetTimeOrigin(10.0);
    input.Update(5.0);  // before the new origin: the rewound script holds nothing
    EXPECT_TRUE(input.GetButtonUp("RopeButton"));
    input.Update(10.0);
    EXPECT_TRUE(input.GetButtonDown("RopeButton"));
}

}  // namespace

namespace {

// With the controls of the game's bindings known, a misspelt control is reported as a misspelt key is; values
// that overflow a float are taken as the largest push.
TEST(ScriptedTimeline, UnknownControlsAreLoggedLikeUnknownKeys) {
    Engine::LogCapture log;
    Input input;
    auto timeline = std::make_shared<ScriptedTimeline>();
    // Set before LoadString, because names are checked while the script loads: all three errors
    // are expected before the first Update. Without known controls a name such as "kick" in the
    // bad entries test is accepted.
    timeline->SetKnownControls(Engine::InputBindings::FromFile(Engine::InputBindings::DefaultPath()).ControlNames());
    input.AddSource(timeline);
    timeline->LoadString(R"([
        {"t": 0, "press": "JumpButon"},
        {"t": 0, "hold": "VerticalJoystick", "value": 1e39},
        {"t": 0, "key": "spcae", "press": true},
        {"t": 0, "axis": "Mouse  X", "value": 1},
        {"t": 0, "press": "SteerLeftButton"}
    ])", "typo.json");
    EXPECT_EQ(log.Count("Input timeline 'typo.json' entry 0: unknown control 'JumpButon'; skipped."), 1);
    EXPECT_EQ(log.Count("Input timeline 'typo.json' entry 2: unknown key 'spcae'; skipped."), 1);
    EXPECT_EQ(log.Count("Input timeline 'typo.json' entry 3: unknown control 'Mouse  X'; skipped."), 1);
    EXPECT_EQ(log.Texts(Engine::LogLevel::Error).size(), 3u);
    input.Update(0.0);
    // 1e39 is beyond the largest float, about 3.4e38, and reads as a push of 1.
    EXPECT_FLOAT_EQ(input.GetAxis("VerticalJoystick"), 1.0f);
    EXPECT_TRUE(input.GetButton("SteerLeftButton"));  // on-screen only, listed in the bindings' controls
}

}  // namespace

/*
 * Exercises Input without any device, either through FakeSource objects that Input polls or by
 * writing values directly. Written values are gathered per source, merged and resolved once a
 * frame, and readers see that resolved result together with its edges against the previous frame.
 * Update runs a whole frame, while BeginFrame and EndFrame let a test write between the two
 * halves. Visibility and slide-in flags are separate settings that do not go through this frame
 * cycle.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "engine/input/Input.h"

namespace {

using Engine::Input;

// A source that reports whatever the test sets on it, every frame.
class FakeSource : public Engine::IInputSource {
public:
    bool held = false;
    float axis = 0.0f;
    // Writes carry SourceId() so that Input can tell two sources of the same control apart. With a
    // shared id, one source writing false could wipe out the other's hold, and removal could not
    // withdraw just one contribution.
    void Poll(Input& input, double) override {
        input.SetButton("JumpButton", held, SourceId());
        input.SetAxis("Horizontal", axis, SourceId());
    }
};

// The three answers are compared as one value, so an expectation also catches an edge that should
// be absent. The defaulted comparison needs C++20.
struct Edges {
    bool held, down, up;
    bool operator==(const Edges&) const = default;
};

Edges Read(const Input& input, const std::string& name) {
    return {input.GetButton(name), input.GetButtonDown(name), input.GetButtonUp(name)};
}

TEST(Input, ButtonEdgesFollowTheSourceFrameByFrame) {
    Input input;
    auto source = std::make_shared<FakeSource>();
    input.AddSource(source);
    // Two held frames in a row show that down lasts one frame, and two released frames show the
    // same for up. The last press checks that a control can go down again after a full cycle.
    const std::vector<bool> heldPerFrame{false, true, true, false, false, true};
    const std::vector<Edges> expected{{false, false, false}, {true, true, false}, {true, false, false},
                                      {false, false, true},  {false, false, false}, {true, true, false}};
    for (std::size_t frame = 0; frame < heldPerFrame.size(); ++frame) {
        source->held = heldPerFrame[frame];
        input.Update(frame / 60.0);
        EXPECT_EQ(Read(input, "JumpButton"), expected[frame]) << "frame " << frame;
    }
}

TEST(Input, ReadsSeeTheLastResolvedFrameUntilEndFrame) {
    Input input;
    input.BeginFrame();
    input.SetButton("AttackButton", true);
    EXPECT_FALSE(input.GetButton("AttackButton"));  // not resolved yet: readers in a frame agree
    input.EndFrame();
    EXPECT_TRUE(input.GetButtonDown("AttackButton"));
}

TEST(Input, SourcesMergeHeldIfAnyAndAxisOfLargestMagnitude) {
    Input input;
    auto a = std::make_shared<FakeSource>();
    auto b = std::make_shared<FakeSource>();
    input.AddSource(a);
    input.AddSource(b);

    // Only a holds the button, and b wins the axis because 0.8 is larger than 0.3 in magnitude;
    // the sign of the winner is kept, and the values are not added.
    a->held = true;
    a->axis = 0.3f;
    b->axis = -0.8f;
    input.Update(0.0);
    EXPECT_TRUE(input.GetButtonDown("JumpButton"));
    EXPECT_FLOAT_EQ(input.GetAxis("Horizontal"), -0.8f);

    // The other source taking over the hold produces no new edge.
    a->held = false;
    b->held = true;
    input.Update(0.1);
    // The extra parentheses keep the preprocessor from splitting the braced list at its commas.
    EXPECT_EQ(Read(input, "JumpButton"), (Edges{true, false, false}));

    // Removing a source withdraws what it held.
    input.RemoveSource(b);
    input.Update(0.2);
    EXPECT_EQ(Read(input, "JumpButton"), (Edges{false, false, true}));
    EXPECT_FLOAT_EQ(input.GetAxis("Horizontal"), 0.3f);
}

TEST(Input, AxisReadsAsHeldButtonWhileNonZero) {
    Input input;
    // Even 0.01 counts as held, so there is no press threshold at this level. Going from 0.01 to
    // -1 changes sign but never passes a frame at 0, hence no second down edge.
    const std::vector<float> values{0.0f, 0.01f, -1.0f, 0.0f};
    const std::vector<Edges> expected{{false, false, false}, {true, true, false}, {true, false, false},
                                      {false, false, true}};
    for (std::size_t frame = 0; frame < values.size(); ++frame) {
        input.BeginFrame();
        input.SetAxis("Vertical", values[frame]);
        input.EndFrame();
        EXPECT_EQ(Read(input, "Vertical"), expected[frame]) << "frame " << frame;
    }
}

TEST(Input, UnknownNamesReadReleasedAndVisible) {
    Input input;
    input.Update(0.0);
    EXPECT_FALSE(input.GetButton("nothing"));
    EXPECT_FLOAT_EQ(input.GetAxis("nothing"), 0.0f);
    EXPECT_FALSE(input.GetKeyDown("f3"));
    // The defaults differ on purpose of use: a control nobody configured is visible but does not
    // accept slide-in.
    EXPECT_TRUE(input.IsVisible("nothing"));
    EXPECT_FALSE(input.AcceptsSlideIn("CameraPad"));
}

TEST(Input, VisibilityIsPerControlAndDoesNotChangeWhatItReports) {
    Input input;
    input.SetVisible("FlyUpButton", false);
    input.SetAcceptsSlideIn("CameraPad", true);
    // This write comes before Update rather than from a source during it, and it must survive the
    // start of that frame.
    input.SetButton("FlyUpButton", true);
    input.Update(0.0);
    EXPECT_FALSE(input.IsVisible("FlyUpButton"));
    EXPECT_TRUE(input.IsVisible("FlyDownButton"));
    EXPECT_TRUE(input.AcceptsSlideIn("CameraPad"));
    EXPECT_TRUE(input.GetButton("FlyUpButton"));
    input.SetVisible("FlyUpButton", true);
    // No Update is needed in between; visibility changes take effect at once.
    EXPECT_TRUE(input.IsVisible("FlyUpButton"));
}

TEST(Input, KeysAreCaseInsensitiveAndHaveEdges) {
    Input input;
    input.SetKey("Left Shift", true);
    input.Update(0.0);
    EXPECT_TRUE(input.GetKeyDown("left shift"));
    EXPECT_TRUE(input.GetKey("LEFT SHIFT"));
    // The release uses another spelling than the press. If names were kept as written, "Left
    // Shift" would stay held as a separate key.
    input.SetKey("left shift", false);
    input.Update(0.1);
    EXPECT_TRUE(input.GetKeyUp("left shift"));
    EXPECT_FALSE(input.GetKey("left shift"));
}

TEST(Input, ScreenDensityZeroMeansUnknown) {
    Input input;
    // A negative density is stored as 0, while the width and height from the same call are still
    // accepted.
    input.SetScreen(1280, 720, -3.0f);
    EXPECT_EQ(input.ScreenWidth(), 1280);
    EXPECT_EQ(input.ScreenHeight(), 720);
    EXPECT_FLOAT_EQ(input.ScreenDensity(), 0.0f);
}

}  // namespace

namespace {

// Whatever a source writes, readers get a bounded number: a stick within -1..1, a movement within
// -MaxMovement..MaxMovement, and 0 for NaN.
TEST(Input, AxisValuesAreBoundedWhereTheyComeIn) {
    struct Case {
        float written;
        float stick, movement;
    };
    const float inf = std::numeric_limits<float>::infinity();
    // The last case separates the two kinds of axis: 7.5 is cut to 1 as a stick but passes
    // unchanged as a movement. NaN needs handling of its own, because it compares false with both
    // limits and a plain clamp would let it through.
    const Case cases[] = {{0.25f, 0.25f, 0.25f},   {1e30f, 1.0f, Input::MaxMovement}, {-3.4e38f, -1.0f, -Input::MaxMovement},
                          {inf, 1.0f, Input::MaxMovement}, {std::nanf(""), 0.0f, 0.0f}, {7.5f, 1.0f, 7.5f}};
    for (const Case& c : cases) {
        // A fresh Input for each case keeps one value from leaking into the next.
        Input input;
        input.SetAxis("VerticalJoystick", c.written);
        input.SetMovementAxis("Mouse X", c.written);
        input.Update(0.0);
        EXPECT_EQ(input.GetAxis("VerticalJoystick"), c.stick) << c.written;
        EXPECT_EQ(input.GetAxis("Mouse X"), c.movement) << c.written;
    }
}

}  // namespace

#include <gtest/gtest.h>

#include <cmath>

#include "UiTestScene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/TouchButton.h"

using namespace Engine;

namespace {

// Stick "LeftJoystick" centred at (100, 100) with a 60-unit radius; button "JumpButton" at (660, 40)-(760, 140);
// pad "CameraPad" over the upper half of the screen.
const char* Controls = R"([{"name": "UI", "components": [{"type": "Canvas"}], "children": [
  {"name": "LeftJoystick", "components": [{"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [0, 0],
    "anchoredPosition": [100, 100], "sizeDelta": [160, 160]}, {"type": "Joystick", "radius": 60,
    "horizontalAxis": "HorizontalJoystick", "verticalAxis": "VerticalJoystick"}]},
  {"name": "JumpButton", "components": [{"type": "RectTransform", "anchorMin": [1, 0], "anchorMax": [1, 0],
    "pivot": [1, 0], "anchoredPosition": [-40, 40], "sizeDelta": [100, 100]}, {"type": "TouchButton",
    "normalSprite": "jump", "pressedSprite": "jump_down"}]},
  {"name": "CameraPad", "components": [{"type": "RectTransform", "anchorMin": [0, 0.5], "anchorMax": [1, 1],
    "sizeDelta": [0, 0]}, {"type": "Joystick", "pad": true, "padScale": 0.1}]},
  {"name": "Menu", "components": [{"type": "RectTransform", "anchorMin": [1, 1], "anchorMax": [1, 1],
    "pivot": [1, 1], "sizeDelta": [100, 100]}, {"type": "Image"}, {"type": "Button"}]}]}])";

struct Frame {
    float h, v;
    bool held;
};

}  // namespace

TEST(TouchControls, JoystickFeedsItsAxesFromTheNextFrameOn) {
    UiTest::Scene s;
    s.Build(Controls);
    // Frames poll at 0.02 s steps: down at frame 3, moves at 5 and 7, lifted at 9 (ended reported at 9).
    s.Script(R"([{"t": 0.05, "touch": {"id": 0, "phase": "began", "x": 130, "y": 100}},
                 {"t": 0.09, "touch": {"id": 0, "phase": "moved", "x": 100, "y": 40}},
                 {"t": 0.13, "touch": {"id": 0, "phase": "moved", "x": 280, "y": 280}},
                 {"t": 0.17, "touch": {"id": 0, "phase": "ended"}}])");
    std::vector<Frame> seen;
    for (int i = 0; i < 11; ++i) {
        s.Run(1);
        Input& in = s.input();
        seen.push_back({in.GetAxis("HorizontalJoystick"), in.GetAxis("VerticalJoystick"), in.GetButton("LeftJoystick")});
    }
    const float d = std::sqrt(0.5f);
    const Frame expected[] = {{0, 0, false}, {0, 0, false}, {0, 0, false},     {0.5f, 0, true}, {0.5f, 0, true},
                              {0, -1, true}, {0, -1, true}, {d, d, true},      {d, d, true},    {0, 0, false},
                              {0, 0, false}};
    for (size_t i = 0; i < seen.size(); ++i) {
        EXPECT_NEAR(seen[i].h, expected[i].h, 1e-4f) << "frame " << i + 1;
        EXPECT_NEAR(seen[i].v, expected[i].v, 1e-4f) << "frame " << i + 1;
        EXPECT_EQ(seen[i].held, expected[i].held) << "frame " << i + 1;
    }
}

TEST(TouchControls, TouchButtonIsPressedForOneFrameAndHiddenButtonsIgnoreFingers) {
    UiTest::Scene s;
    s.Build(Controls);
    s.Script(R"([{"t": 0.05, "tap": {"id": 0, "x": 700, "y": 90}}, {"t": 0.25, "tap": {"id": 1, "x": 700, "y": 90}}])");
    int downs = 0, heldFrames = 0;
    for (int i = 0; i < 10; ++i) {
        s.Run(1);
        downs += s.input().GetButtonDown("JumpButton");
        heldFrames += s.input().GetButton("JumpButton");
    }
    EXPECT_EQ(downs, 1);
    EXPECT_EQ(heldFrames, 1);  // the frame after the tap began

    // Hidden: not hit, nothing reported, and the finger goes on to what lies below (nothing here).
    s.input().SetVisible("JumpButton", false);
    for (int i = 0; i < 6; ++i) {
        s.Run(1);
        EXPECT_FALSE(s.input().GetButton("JumpButton"));
    }
    EXPECT_EQ(s.ui().Layout(*s.world).size(), 4u);  // canvas, stick, pad, menu: the hidden button is not laid out
}

TEST(TouchControls, HidingAHeldButtonLetsGoAndTheFingerMaySlideOntoThePad) {
    UiTest::Scene s;
    s.Build(Controls);
    s.input().SetAcceptsSlideIn("CameraPad", true);
    s.Script(R"([{"t": 0.05, "touch": {"id": 3, "phase": "began", "x": 700, "y": 90}},
                 {"t": 0.13, "touch": {"id": 3, "phase": "moved", "x": 700, "y": 400}},
                 {"t": 0.17, "touch": {"id": 3, "phase": "moved", "x": 720, "y": 410}},
                 {"t": 0.25, "touch": {"id": 3, "phase": "ended"}}])");
    s.Run(4);
    EXPECT_TRUE(s.input().GetButton("JumpButton"));
    s.input().SetVisible("JumpButton", false);  // as a swipe group does once its button went down
    s.Run(3);                                   // frame 7: moved onto the pad, captured there
    EXPECT_FALSE(s.input().GetButton("JumpButton"));
    s.Run(2);  // frame 9: moved by (20, 10) on the pad; reported at frame 10
    EXPECT_TRUE(s.input().GetButton("CameraPad"));
    s.Run(1);
    EXPECT_NEAR(s.input().GetAxis("Horizontal"), 2.0f, 1e-4f);
    EXPECT_NEAR(s.input().GetAxis("Vertical"), 1.0f, 1e-4f);
    s.Run(1);  // no movement in the next frame: the pad reports nothing
    EXPECT_EQ(s.input().GetAxis("Horizontal"), 0.0f);
    s.Run(4);
    EXPECT_FALSE(s.input().GetButton("CameraPad"));
}

TEST(TouchControls, AFingerBelongsToTheTopmostOfControlsAndWidgets) {
    UiTest::Scene s;
    s.Build(Controls);
    int clicks = 0;
    s.Get<Button>("UI/Menu")->onClick.Subscribe([&] { ++clicks; });
    // The menu button lies inside the pad's area, drawn above it: its finger is the button's. A finger on the pad
    // alone is the pad's and clicks nothing.
    s.Script(R"([{"t": 0.05, "tap": {"id": 0, "x": 750, "y": 550}}, {"t": 0.15, "touch": {"id": 1, "phase": "began",
                 "x": 400, "y": 400}}])");
    s.Run(6);
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(s.Get<Joystick>("UI/CameraPad")->IsHeld());
    s.Run(4);
    EXPECT_TRUE(s.Get<Joystick>("UI/CameraPad")->IsHeld());
    EXPECT_EQ(clicks, 1);
}

TEST(TouchControls, DestroyedControlReleasesWhatItHeld) {
    UiTest::Scene s;
    s.Build(Controls);
    s.Script(R"([{"t": 0.05, "touch": {"id": 0, "phase": "began", "x": 160, "y": 100}}])");
    s.Run(5);
    EXPECT_NEAR(s.input().GetAxis("HorizontalJoystick"), 1.0f, 1e-4f);
    s.world->Destroy(s.Find("UI/LeftJoystick"));
    s.Run(3);
    EXPECT_EQ(s.input().GetAxis("HorizontalJoystick"), 0.0f);
    EXPECT_FALSE(s.input().GetButton("LeftJoystick"));
}

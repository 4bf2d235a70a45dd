// A finger that presses a button of a swipe group hides the group and may slide on to the camera pad; lifting it
// brings the buttons back. Of two groups pressed in the same frame only the first is swiped.
#include <gtest/gtest.h>

#include "engine/ui/UiTestScene.h"
#include "game/GameModule.h"
#include "game/gui/swipe/ButtonsSwipeManager.h"

using App::GUI::SwipeManagement::ButtonsSwipeManager;

namespace {

// "JumpButton" at (660, 40)-(760, 140), "AttackButton" at (520, 40)-(620, 140), the pad over the upper half.
const char* Controls = R"([{"name": "UI", "components": [{"type": "Canvas"}], "children": [
  {"name": "CameraPad", "components": [{"type": "RectTransform", "anchorMin": [0, 0.5], "anchorMax": [1, 1],
    "sizeDelta": [0, 0]}, {"type": "Joystick", "pad": true, "padScale": 0.1}]},
  {"name": "JumpButton", "components": [{"type": "RectTransform", "anchorMin": [1, 0], "anchorMax": [1, 0],
    "pivot": [1, 0], "anchoredPosition": [-40, 40], "sizeDelta": [100, 100]}, {"type": "TouchButton"}]},
  {"name": "AttackButton", "components": [{"type": "RectTransform", "anchorMin": [1, 0], "anchorMax": [1, 0],
    "pivot": [1, 0], "anchoredPosition": [-180, 40], "sizeDelta": [100, 100]}, {"type": "TouchButton"}]}]},
  {"name": "Swipe", "components": [{"type": "ButtonsSwipeManager", "buttonGroups": [
    {"buttons": ["/UI/JumpButton"]}, {"buttons": ["/UI/AttackButton"]}]}]}])";

}  // namespace

TEST(ButtonsSwipeManager, TheFirstGroupPressedHidesUntilItsFingerLiftsAndLetsItSlideOntoThePad) {
    App::RegisterGameTypes();
    UiTest::Scene s;
    s.Build(Controls);
    // Both buttons go down in the same frame; the jump finger then slides up onto the pad and is lifted there.
    s.Script(R"([{"t": 0.05, "touch": {"id": 0, "phase": "began", "x": 700, "y": 90}},
                 {"t": 0.05, "touch": {"id": 1, "phase": "began", "x": 570, "y": 90}},
                 {"t": 0.13, "touch": {"id": 0, "phase": "moved", "x": 700, "y": 400}},
                 {"t": 0.17, "touch": {"id": 0, "phase": "moved", "x": 720, "y": 410}},
                 {"t": 0.25, "touch": {"id": 0, "phase": "ended"}}])");
    const ButtonsSwipeManager* swipe = s.Get<ButtonsSwipeManager>("Swipe");
    ASSERT_NE(swipe, nullptr);
    ASSERT_EQ(swipe->buttonGroups.size(), 2u);
    s.Run(5);
    EXPECT_TRUE(swipe->swiped);
    EXPECT_EQ(swipe->swipedGroup, 0);
    EXPECT_FALSE(s.input().IsVisible("JumpButton"));
    EXPECT_TRUE(s.input().IsVisible("AttackButton"));
    EXPECT_TRUE(s.input().GetButton("AttackButton")) << "the second group keeps its finger";
    EXPECT_TRUE(s.input().AcceptsSlideIn(ButtonsSwipeManager::CameraPad));

    // The hidden button let go; the finger goes on turning the camera from the pad.
    s.Run(4);
    EXPECT_TRUE(s.input().GetButton("CameraPad"));
    EXPECT_FALSE(s.input().IsVisible("JumpButton")) << "still held by its finger on the pad";

    // Lifted: the group is back and the pad takes only fingers that begin on it.
    s.Run(5);
    EXPECT_FALSE(swipe->swiped);
    EXPECT_EQ(swipe->swipedGroup, -1);
    EXPECT_TRUE(s.input().IsVisible("JumpButton"));
    EXPECT_FALSE(s.input().AcceptsSlideIn(ButtonsSwipeManager::CameraPad));
    EXPECT_TRUE(s.input().GetButton("AttackButton"));
}

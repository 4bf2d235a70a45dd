/*
 * Feeds hand-built SDL pad events to a GameControllerSource and checks what a game would then read
 * from Input. Events go straight to the source, but readers see their effect only after
 * Input::Update has polled it, so the rig-based tests alternate Frame() with expectations. Down
 * and up edges compare one Update with the one before, which makes the number and order of Frame()
 * calls part of what is tested. Tests that keep the rig's initial bindings also depend on the data
 * at DefaultPath().
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/input/GameControllerSource.h"
#include "engine/input/Input.h"
#include "engine/input/InputBindings.h"
#include "tests/engine/input/SdlEvents.h"

namespace {

using namespace InputTestEvents;
using Engine::GameControllerSource;
using Engine::Input;
using Engine::InputBindings;

struct Rig {
    Input input;
    std::shared_ptr<GameControllerSource> source =
        std::make_shared<GameControllerSource>(InputBindings::FromFile(InputBindings::DefaultPath()));
    int frame = 0;
    Rig() { input.AddSource(source); }
    // The whole batch is delivered in order before a single Update, so a press and a release in
    // one list fall between two polls. The counter rises before the division, so the first frame
    // runs at 1/60 rather than 0.
    void Frame(const std::vector<SDL_Event>& events = {}) {
        for (const SDL_Event& e : events) source->HandleEvent(e);
        input.Update(++frame / 60.0);
    }
};

TEST(GameControllerSource, DeadZoneIsScaled) {
    struct Case {
        float raw, expected;
    };
    // Magnitudes up to and including 0.2 give 0, and the remaining travel is stretched over the
    // full range: (0.6 - 0.2) / (1 - 0.2) = 0.5. The sign survives, and 1.5 is limited to 1.
    for (const Case& c : std::vector<Case>{{0.0f, 0.0f}, {0.19f, 0.0f}, {-0.2f, 0.0f}, {0.6f, 0.5f}, {-1.0f, -1.0f}, {1.5f, 1.0f}})
        EXPECT_NEAR(GameControllerSource::ApplyDeadZone(c.raw, 0.2f), c.expected, 1e-6f) << c.raw;
}

TEST(GameControllerSource, SticksAndButtonsDriveTheDefaultControls) {
    Rig rig;
    // SDL counts up as negative Y, so -32768 must come out as +1. The X value is 4000 / 32767,
    // about 0.12 and under the dead zone of 0.2.
    rig.Frame({PadAxis(3, SDL_CONTROLLER_AXIS_LEFTY, -32768), PadAxis(3, SDL_CONTROLLER_AXIS_LEFTX, 4000),
               PadButton(3, SDL_CONTROLLER_BUTTON_A, true), PadAxis(3, SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 30000),
               PadButton(3, SDL_CONTROLLER_BUTTON_LEFTSTICK, true)});
    EXPECT_FLOAT_EQ(rig.input.GetAxis("Vertical"), 1.0f);  // stick pushed away from the player
    EXPECT_FLOAT_EQ(rig.input.GetAxis("VerticalJoystick"), 1.0f);
    EXPECT_FLOAT_EQ(rig.input.GetAxis("Horizontal"), 0.0f);  // inside the dead zone
    // A non-zero axis also reads as a held button, so the dead zone has to yield exactly 0 and not
    // merely a small number.
    EXPECT_FALSE(rig.input.GetButton("Horizontal"));
    EXPECT_TRUE(rig.input.GetButtonDown("JumpButton"));
    EXPECT_TRUE(rig.input.GetButtonDown("FlyUpButton"));
    EXPECT_TRUE(rig.input.GetKey("left shift"));

    // The trigger rests at 1000, about 0.03 of its travel, so a release does not require an exact
    // 0.
    rig.Frame({PadButton(3, SDL_CONTROLLER_BUTTON_A, false), PadAxis(3, SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 1000)});
    EXPECT_TRUE(rig.input.GetButtonUp("JumpButton"));
    EXPECT_TRUE(rig.input.GetButtonUp("FlyUpButton"));
}

TEST(GameControllerSource, ButtonTappedWithinOneFrameIsHeldForThatFrame) {
    Rig rig;
    rig.Frame({PadButton(1, SDL_CONTROLLER_BUTTON_Y, true), PadButton(1, SDL_CONTROLLER_BUTTON_Y, false)});
    EXPECT_TRUE(rig.input.GetButtonDown("VehicleButton"));
    // No event arrives here; the release from the previous batch shows up only now, one poll
    // later.
    rig.Frame();
    EXPECT_TRUE(rig.input.GetButtonUp("VehicleButton"));
}

TEST(GameControllerSource, TwoPadsMergeAndUnpluggingReleases) {
    Rig rig;
    rig.Frame({PadAxis(1, SDL_CONTROLLER_AXIS_LEFTX, 16384), PadAxis(2, SDL_CONTROLLER_AXIS_LEFTX, -32767),
               PadButton(2, SDL_CONTROLLER_BUTTON_X, true)});
    // No connection event was sent, so a pad counts as connected once its input arrives.
    EXPECT_EQ(rig.source->ConnectedCount(), 2);
    EXPECT_FLOAT_EQ(rig.input.GetAxis("Horizontal"), -1.0f);
    EXPECT_TRUE(rig.input.GetButton("AttackButton"));

    // Pad 2 never sends a button-up or a centred stick, so removal itself must drop its state. Pad
    // 1 has sent nothing new either, and its old deflection of about 0.5 becomes the merged value
    // again.
    rig.Frame({PadRemoved(2)});
    EXPECT_EQ(rig.source->ConnectedCount(), 1);
    EXPECT_TRUE(rig.input.GetButtonUp("AttackButton"));
    EXPECT_NEAR(rig.input.GetAxis("Horizontal"), GameControllerSource::ApplyDeadZone(16384 / 32767.0f, 0.2f), 1e-6f);
}

}  // namespace

namespace {

// Pad buttons and triggers follow binding contexts as keys do, and a huge scale still gives a stick in range.
TEST(GameControllerSource, ContextsAndScalesFromData) {
    Rig rig;
    rig.source->SetBindings(InputBindings::FromString(R"({"gamepad": {
        "buttons": [{"pad": "a", "button": "JumpButton"}, {"pad": "a", "button": "FlyUpButton", "context": "Flying"}],
        "axisButtons": [{"pad": "righttrigger", "button": "FlyDownButton", "context": "Flying"}],
        "axes": [{"pad": "leftx", "axis": "HorizontalJoystick", "scale": 1e30}]}})"));
    rig.input.SetContext("Flying", true);
    rig.Frame({PadButton(2, SDL_CONTROLLER_BUTTON_A, true), PadAxis(2, SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 30000),
               PadAxis(2, SDL_CONTROLLER_AXIS_LEFTX, 20000)});
    EXPECT_TRUE(rig.input.GetButton("FlyUpButton"));
    EXPECT_FALSE(rig.input.GetButton("JumpButton"));
    EXPECT_TRUE(rig.input.GetButton("FlyDownButton"));
    EXPECT_FLOAT_EQ(rig.input.GetAxis("HorizontalJoystick"), 1.0f);
    rig.input.SetContext("Flying", false);
    rig.Frame({PadAxis(2, SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 0)});
    EXPECT_TRUE(rig.input.GetButton("FlyUpButton"));  // still held since the flight
    EXPECT_FALSE(rig.input.GetButton("FlyDownButton"));
    rig.Frame({PadButton(2, SDL_CONTROLLER_BUTTON_A, false)});
    // Both controls went up first, so these are fresh presses and take their meaning from the
    // context that holds now.
    rig.Frame({PadButton(2, SDL_CONTROLLER_BUTTON_A, true), PadAxis(2, SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 30000)});
    EXPECT_TRUE(rig.input.GetButtonDown("JumpButton"));
    EXPECT_FALSE(rig.input.GetButton("FlyDownButton"));  // bound in the flying context only
}

}  // namespace

namespace {

// In the cockpit the left stick only flies and the right stick turns and tilts the lever instead of the view.
TEST(GameControllerSource, SticksSpeakForTheirContextAtEveryPoll) {
    Rig rig;
    rig.input.SetContext("Helicopter", true);
    rig.Frame({PadAxis(1, SDL_CONTROLLER_AXIS_LEFTY, -32768), PadAxis(1, SDL_CONTROLLER_AXIS_RIGHTX, 32767)});
    EXPECT_FLOAT_EQ(rig.input.GetAxis("VerticalJoystick"), 1.0f);
    EXPECT_FLOAT_EQ(rig.input.GetAxis("Vertical"), 0.0f);
    EXPECT_FLOAT_EQ(rig.input.GetAxis("Horizontal"), 1.0f);
    EXPECT_FLOAT_EQ(rig.input.GetAxis("Mouse X"), 0.0f);
    rig.input.SetContext("Helicopter", false);
    // The sticks have not moved, so only the context change can alter these axes. Unlike a held
    // button, a stick keeps no meaning from when it was first pushed.
    rig.Frame();
    EXPECT_FLOAT_EQ(rig.input.GetAxis("Vertical"), 1.0f);
    EXPECT_FLOAT_EQ(rig.input.GetAxis("Horizontal"), 0.0f);
    EXPECT_FLOAT_EQ(rig.input.GetAxis("Mouse X"), 0.5f);
}

}  // namespace

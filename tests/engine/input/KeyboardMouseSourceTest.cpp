/*
 * Drives a KeyboardMouseSource with hand-built SDL events and checks the buttons, axes, raw keys,
 * pointer and touches that Input reports after each simulated frame. Events are handed to the
 * source first, and the Update that follows turns them into the state readers see. Buttons keep
 * the meaning they were pressed with until release, whereas key pairs that form an axis are looked
 * up again at every poll, so changing a context affects the two differently. Most tests load the
 * default bindings and therefore depend on that data; the last test covers only parsing and its
 * log output.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/input/InputBindings.h"
#include "engine/input/KeyboardMouseSource.h"
#include "tests/engine/input/SdlEvents.h"

namespace {

using namespace InputTestEvents;
using Engine::Input;
using Engine::InputBindings;
using Engine::KeyboardMouseSource;
using Engine::TouchPhase;

// One engine frame at a fixed step, with the events that arrived since the previous one.
struct Rig {
    Input input;
    std::shared_ptr<KeyboardMouseSource> source;
    int frame = 0;

    explicit Rig(InputBindings bindings) : source(std::make_shared<KeyboardMouseSource>(std::move(bindings))) {
        // Touch positions and the upward-pointing mouse Y are derived from this size, so the pixel
        // values expected below hold only for 800 by 600.
        input.SetScreen(800, 600, 0.0f);
        input.AddSource(source);
    }
    // Calling it without events still advances a frame, which is how tests let an edge expire or a
    // delayed release come through.
    void Frame(const std::vector<SDL_Event>& events = {}) {
        for (const SDL_Event& e : events) source->HandleEvent(e);
        input.Update(++frame / 60.0);
    }
};

InputBindings Defaults() {
    Engine::LogCapture log;
    InputBindings bindings = InputBindings::FromFile(InputBindings::DefaultPath());
    // The streamed message is evaluated only when the expectation fails, so front() is not called
    // on an empty list. A broken default file thus shows its first error here rather than as
    // puzzling failures later.
    EXPECT_TRUE(log.Texts(Engine::LogLevel::Error).empty()) << log.Texts(Engine::LogLevel::Error).front();
    return bindings;
}

TEST(KeyboardMouseSource, DefaultBindingsDriveTheGameControls) {
    Rig rig(Defaults());
    rig.Frame({Key(SDLK_SPACE, true), Key(SDLK_w, true), Key(SDLK_LSHIFT, true),
               MouseButton(SDL_BUTTON_LEFT, true)});
    EXPECT_TRUE(rig.input.GetButtonDown("JumpButton"));
    EXPECT_FALSE(rig.input.GetButton("FlyUpButton"));  // Space rises only in the flying context
    EXPECT_FLOAT_EQ(rig.input.GetAxis("Vertical"), 1.0f);
    EXPECT_FLOAT_EQ(rig.input.GetAxis("VerticalJoystick"), 1.0f);
    EXPECT_TRUE(rig.input.GetKey("left shift"));
    EXPECT_TRUE(rig.input.GetButtonDown("AttackButton"));

    // An operating system key repeat arrives as another key-down, but it must not count as a new
    // press.
    rig.Frame({Key(SDLK_SPACE, true, /*repeat*/ true)});
    EXPECT_TRUE(rig.input.GetButton("JumpButton"));
    EXPECT_FALSE(rig.input.GetButtonDown("JumpButton"));

    // W goes up and S goes down in one batch, so the axis jumps from 1 to -1 without a frame at 0.
    // It still reads as held, because any non-zero axis does.
    rig.Frame({Key(SDLK_SPACE, false), Key(SDLK_w, false), Key(SDLK_s, true)});
    EXPECT_TRUE(rig.input.GetButtonUp("JumpButton"));
    EXPECT_FLOAT_EQ(rig.input.GetAxis("Vertical"), -1.0f);
    EXPECT_TRUE(rig.input.GetButton("Vertical"));
}

TEST(KeyboardMouseSource, KeyTappedWithinOneFrameIsHeldForExactlyThatFrame) {
    Rig rig(Defaults());
    // Both events arrive before the poll, so looking only at the final key state would miss the
    // tap. The press is reported in this frame and the release in the next.
    rig.Frame({Key(SDLK_g, true), Key(SDLK_g, false)});
    EXPECT_TRUE(rig.input.GetButtonDown("GrenadeButton"));
    EXPECT_TRUE(rig.input.GetKeyDown("g"));
    rig.Frame();
    EXPECT_TRUE(rig.input.GetButtonUp("GrenadeButton"));
    EXPECT_TRUE(rig.input.GetKeyUp("g"));
}

TEST(KeyboardMouseSource, OppositeKeysCancelAndTwoKeysOfOneSideDoNotExceedOne) {
    Rig rig(Defaults());
    rig.Frame({Key(SDLK_a, true), Key(SDLK_d, true)});
    EXPECT_FLOAT_EQ(rig.input.GetAxis("Horizontal"), 0.0f);
    // D is released while A stays down, and Left joins A on the negative side. The sum would be
    // -2, so the result is limited to -1.
    rig.Frame({Key(SDLK_d, false), Key(SDLK_LEFT, true)});
    EXPECT_FLOAT_EQ(rig.input.GetAxis("Horizontal"), -1.0f);
}

TEST(KeyboardMouseSource, KeysRebindFromData) {
    InputBindings bindings = Defaults();
    // The override names only JumpButton, which loses its Space binding to K; the capital letter
    // matches the key all the same. K has no context, so it works while Flying is on.
    bindings.Override(InputBindings::FromString(R"({"keys": [{"key": "K", "button": "JumpButton"}]})"));
    Rig rig(bindings);
    rig.input.SetContext("Flying", true);
    rig.Frame({Key(SDLK_SPACE, true)});
    EXPECT_FALSE(rig.input.GetButton("JumpButton"));
    EXPECT_TRUE(rig.input.GetButton("FlyUpButton"));  // space keeps its other binding
    rig.Frame({Key(SDLK_k, true)});
    EXPECT_TRUE(rig.input.GetButtonDown("JumpButton"));

    // Rebinding while held releases what the old binding held.
    rig.source->SetBindings(InputBindings::FromString(R"({"keys": [{"key": "j", "button": "kick"}]})"));
    rig.Frame();
    EXPECT_TRUE(rig.input.GetButtonUp("JumpButton"));
    // Raw key state does not depend on bindings: K is physically still down even though no control
    // uses it now.
    EXPECT_TRUE(rig.input.GetKey("k"));
}

TEST(KeyboardMouseSource, MouseMotionIsScaledPerFrameAndPositionIsBottomLeft) {
    Rig rig(Defaults());
    // The relative motions of a frame add up to 20 and -10, while the position comes from the last
    // event alone. With the 0.1 scale that gives 2 on X, and Y is flipped to give 1.
    rig.Frame({MouseMotion(100, 50, 10, 0), MouseMotion(110, 40, 10, -10)});
    EXPECT_FLOAT_EQ(rig.input.GetAxis("Mouse X"), 2.0f);
    EXPECT_FLOAT_EQ(rig.input.GetAxis("Mouse Y"), 1.0f);  // moving up the screen is positive
    // SDL measures Y from the top, so 40 becomes 600 - 40 = 560.
    EXPECT_EQ(rig.input.MousePosition(), glm::vec2(110.0f, 560.0f));
    // The delta is in unscaled pixels, with Y flipped like the position.
    EXPECT_EQ(rig.input.MouseDelta(), glm::vec2(20.0f, 10.0f));
    rig.Frame();
    EXPECT_FLOAT_EQ(rig.input.GetAxis("Mouse X"), 0.0f);
    EXPECT_EQ(rig.input.MouseDelta(), glm::vec2(0.0f));
}

TEST(KeyboardMouseSource, FingersBecomeTouchesAndNeverClicks) {
    Rig rig(Defaults());
    // SDL's mouse emulation of the same finger must not press AttackButton.
    rig.Frame({Finger(SDL_FINGERDOWN, 77, 0.25f, 0.5f), MouseButton(SDL_BUTTON_LEFT, true, SDL_TOUCH_MOUSEID),
               Finger(SDL_FINGERDOWN, 5, 0.5f, 0.5f, SDL_MOUSE_TOUCHID)});
    EXPECT_FALSE(rig.input.GetButton("AttackButton"));
    // The third event is a finger that SDL synthesizes from the mouse. It is ignored too, so one
    // real finger gives one touch.
    ASSERT_EQ(rig.input.TouchCount(), 1);
    // SDL's own id 77 is replaced by a small number that starts at 0.
    EXPECT_EQ(rig.input.Touches()[0].fingerId, 0);
    EXPECT_EQ(rig.input.Touches()[0].phase, TouchPhase::Began);
    // Finger coordinates run from 0 to 1 from the top left: 0.25 * 800 = 200 and (1 - 0.5) * 600 =
    // 300.
    EXPECT_EQ(rig.input.Touches()[0].position, glm::vec2(200.0f, 300.0f));

    struct Step {
        std::vector<SDL_Event> events;
        TouchPhase phase;
        glm::vec2 delta;
    };
    // The steps share one rig and must run in this order. Moving to (0.5, 0.25) means pixel (400,
    // 450), which is (200, 150) away from the start. An ended touch stays listed for one frame so
    // that readers can notice it, and is gone in the frame after the loop.
    const std::vector<Step> steps{
        {{}, TouchPhase::Stationary, {0.0f, 0.0f}},
        {{Finger(SDL_FINGERMOTION, 77, 0.5f, 0.25f)}, TouchPhase::Moved, {200.0f, 150.0f}},
        {{Finger(SDL_FINGERUP, 77, 0.5f, 0.25f)}, TouchPhase::Ended, {0.0f, 0.0f}},
    };
    for (const Step& step : steps) {
        rig.Frame(step.events);
        ASSERT_EQ(rig.input.TouchCount(), 1);
        EXPECT_EQ(rig.input.Touches()[0].phase, step.phase);
        EXPECT_EQ(rig.input.Touches()[0].deltaPosition, step.delta);
    }
    rig.Frame();
    EXPECT_EQ(rig.input.TouchCount(), 0);
}

TEST(KeyboardMouseSource, FingerDownAndUpWithinOneFrameBeginsThenEnds) {
    Rig rig(Defaults());
    rig.Frame({Finger(SDL_FINGERDOWN, 1, 0.1f, 0.1f), Finger(SDL_FINGERDOWN, 2, 0.9f, 0.9f),
               Finger(SDL_FINGERUP, 1, 0.1f, 0.1f)});
    ASSERT_EQ(rig.input.TouchCount(), 2);
    // The lift is already known, but a touch shows one phase per frame, so Began is reported now
    // and Ended in the next frame.
    EXPECT_EQ(rig.input.Touches()[0].phase, TouchPhase::Began);
    EXPECT_EQ(rig.input.Touches()[1].fingerId, 1);
    rig.Frame();
    ASSERT_EQ(rig.input.TouchCount(), 2);
    EXPECT_EQ(rig.input.Touches()[0].phase, TouchPhase::Ended);
    EXPECT_EQ(rig.input.Touches()[1].phase, TouchPhase::Stationary);
}

TEST(KeyboardMouseSource, LosingFocusReleasesKeysAndCancelsFingers) {
    Rig rig(Defaults());
    rig.Frame({Key(SDLK_q, true), Finger(SDL_FINGERDOWN, 1, 0.5f, 0.5f)});
    SDL_Event focus{};
    focus.type = SDL_WINDOWEVENT;
    focus.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    // No key-up or finger-up is sent, since a window without focus may never receive them. The
    // loss itself has to release Q, and the finger ends as Canceled so that it is not taken for a
    // normal lift.
    rig.Frame({focus});
    EXPECT_TRUE(rig.input.GetButtonUp("kick"));
    ASSERT_EQ(rig.input.TouchCount(), 1);
    EXPECT_EQ(rig.input.Touches()[0].phase, TouchPhase::Canceled);
}

}  // namespace

namespace {

// Space is one control at a time: FlyUpButton in the flying context, JumpButton otherwise. A key keeps the
// meaning it went down with until it is let go, whatever the game switches meanwhile.
TEST(KeyboardMouseSource, AKeyMeansOneControlPerContextAndKeepsItWhileHeld) {
    Rig rig(Defaults());
    rig.input.SetContext("Flying", true);
    rig.Frame({Key(SDLK_SPACE, true)});
    EXPECT_TRUE(rig.input.GetButtonDown("FlyUpButton"));
    EXPECT_FALSE(rig.input.GetButton("JumpButton"));

    rig.input.SetContext("Flying", false);  // landed, Space still held
    // Two polls show that the old meaning persists and is not merely late by one frame.
    rig.Frame();
    rig.Frame();
    EXPECT_TRUE(rig.input.GetButton("FlyUpButton"));
    EXPECT_FALSE(rig.input.GetButton("JumpButton"));

    rig.Frame({Key(SDLK_SPACE, false)});
    EXPECT_TRUE(rig.input.GetButtonUp("FlyUpButton"));
    // The release has cleared the remembered meaning, so this press is looked up afresh with
    // Flying off.
    rig.Frame({Key(SDLK_SPACE, true)});
    EXPECT_TRUE(rig.input.GetButtonDown("JumpButton"));
    EXPECT_FALSE(rig.input.GetButton("FlyUpButton"));

    rig.input.SetContext("Flying", true);  // took off with Space held: it stays a jump until let go
    rig.Frame();
    EXPECT_TRUE(rig.input.GetButton("JumpButton"));
    EXPECT_FALSE(rig.input.GetButton("FlyUpButton"));
    // Keys without a binding in the context keep their base meaning in it.
    rig.Frame({Key(SDLK_q, true)});
    EXPECT_TRUE(rig.input.GetButtonDown("kick"));
}

TEST(KeyboardMouseSource, MouseMotionIsAMovementAndKeyAxesAreSticks) {
    Rig rig(Defaults());
    // W and Up both push Vertical forward, so without a limit they would add up to 2. The mouse
    // axis has a different, larger bound.
    rig.Frame({MouseMotion(400, 300, 20000, 0), Key(SDLK_w, true), Key(SDLK_UP, true)});
    EXPECT_FLOAT_EQ(rig.input.GetAxis("Mouse X"), Input::MaxMovement);  // 2000 after the 0.1 scale
    EXPECT_FLOAT_EQ(rig.input.GetAxis("Vertical"), 1.0f);
}

}  // namespace

namespace {

// In the cockpit one key flies one way: W only forward, A only turns, Up only the lever. A key pair has no press
// to remember, so leaving the context changes what a held key drives at the next poll.
TEST(KeyboardMouseSource, KeyPairsSpeakForTheirContextAtEveryPoll) {
    Rig rig(Defaults());
    rig.input.SetContext("Helicopter", true);
    rig.Frame({Key(SDLK_w, true), Key(SDLK_a, true)});
    EXPECT_FLOAT_EQ(rig.input.GetAxis("VerticalJoystick"), 1.0f);
    EXPECT_FLOAT_EQ(rig.input.GetAxis("Vertical"), 0.0f);
    EXPECT_FLOAT_EQ(rig.input.GetAxis("Horizontal"), -1.0f);
    EXPECT_FLOAT_EQ(rig.input.GetAxis("HorizontalJoystick"), 0.0f);
    // The first pair is let go in the same batch, so the values below come from Up and Right
    // alone.
    rig.Frame({Key(SDLK_w, false), Key(SDLK_a, false), Key(SDLK_UP, true), Key(SDLK_RIGHT, true)});
    EXPECT_FLOAT_EQ(rig.input.GetAxis("Vertical"), 1.0f);
    EXPECT_FLOAT_EQ(rig.input.GetAxis("VerticalJoystick"), 0.0f);
    EXPECT_FLOAT_EQ(rig.input.GetAxis("HorizontalJoystick"), 1.0f);
    EXPECT_FLOAT_EQ(rig.input.GetAxis("Horizontal"), 0.0f);

    rig.input.SetContext("Helicopter", false);  // landed with the keys held
    // No key event occurs here. Outside the context each of the two held keys drives both of its
    // axes, so the two that read 0 a frame ago now read 1.
    rig.Frame();
    EXPECT_FLOAT_EQ(rig.input.GetAxis("Vertical"), 1.0f);
    EXPECT_FLOAT_EQ(rig.input.GetAxis("VerticalJoystick"), 1.0f);
    EXPECT_FLOAT_EQ(rig.input.GetAxis("Horizontal"), 1.0f);
    EXPECT_FLOAT_EQ(rig.input.GetAxis("HorizontalJoystick"), 1.0f);
}

TEST(InputBindings, AnAxisContextMustNameAContext) {
    Engine::LogCapture log;
    const InputBindings bindings = InputBindings::FromString(R"({
        "keyAxes": [{"axis": "Vertical", "negative": "s", "positive": "w", "context": 3},
                    {"axis": "Vertical", "negative": "down", "positive": "up", "context": "Helicopter"}],
        "gamepad": {"axes": [{"pad": "lefty", "axis": "Vertical", "context": ""}]}})", "cockpit");
    // An entry whose context is refused is dropped whole. Loading it without a context would make
    // it act outside the situation it was written for.
    ASSERT_EQ(bindings.keyAxes.size(), 1u);
    EXPECT_EQ(bindings.keyAxes[0].context, "Helicopter");
    EXPECT_TRUE(bindings.padAxes.empty());
    // One error for each refused entry, and none for the valid Helicopter one.
    EXPECT_EQ(log.Texts(Engine::LogLevel::Error).size(), 2u);
}

}  // namespace

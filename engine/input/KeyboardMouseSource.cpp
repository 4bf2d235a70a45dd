/*
 * Gathers SDL keyboard, mouse and finger events and, at each Poll, turns them into control, key,
 * pointer and touch state for Input. HandleEvent only updates tables and running sums. Poll takes
 * a snapshot of the tables, picks a binding context for held inputs, writes buttons and axes under
 * this source's id and then starts the sums again from zero. Events of a frame must reach
 * HandleEvent before that frame's Poll, or they count for the next one.
 */
#include "engine/input/KeyboardMouseSource.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <set>

#include "engine/input/Input.h"
#include "engine/input/KeyNames.h"

namespace Engine {
namespace {

// Returns null for a button without a name, and HandleEvent then drops the event.
const char* MouseButtonName(Uint8 button) {
    switch (button) {
        case SDL_BUTTON_LEFT: return "left";
        case SDL_BUTTON_MIDDLE: return "middle";
        case SDL_BUTTON_RIGHT: return "right";
        case SDL_BUTTON_X1: return "x1";
        case SDL_BUTTON_X2: return "x2";
        default: return nullptr;
    }
}

// These overloads let the Contexts template read the physical name from either kind of binding.
const std::string& PhysicalOf(const InputBindings::KeyButton& b) { return b.key; }
const std::string& PhysicalOf(const InputBindings::MouseButton& b) { return b.mouseButton; }

bool HeldIn(const std::map<std::string, bool>& snapshot, const std::string& name) {
    const auto it = snapshot.find(name);
    return it != snapshot.end() && it->second;
}

}  // namespace

KeyboardMouseSource::KeyboardMouseSource(InputBindings bindings) : bindings(std::move(bindings)) {}

// The held tables are left alone, so a key held across the change drives the new bindings from the
// next Poll on.
void KeyboardMouseSource::SetBindings(InputBindings newBindings) {
    bindings = std::move(newBindings);
    rebound = true;
}

// A release does not clear pressedSincePoll. Down and up between two polls leave down false and
// the flag true, so Snapshot reads the input as held once and as released the next time.
void KeyboardMouseSource::Press(std::map<std::string, Held>& table, const std::string& name, bool down) {
    Held& held = table[name];
    held.down = down;
    if (down) held.pressedSincePoll = true;
}

void KeyboardMouseSource::HandleEvent(const SDL_Event& event) {
    switch (event.type) {
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            // A repeat would set pressedSincePoll again, and a key-up in the same frame would then
            // keep the key held one frame too long.
            if (event.key.repeat) break;
            // The keycode follows the keyboard layout, so bindings go by what a key types and not
            // by its place.
            const std::string name = KeyNames::FromKeycode(event.key.keysym.sym);
            if (!name.empty()) Press(keys, name, event.type == SDL_KEYDOWN);
            break;
        }
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            if (event.button.which == SDL_TOUCH_MOUSEID) break;
            if (const char* name = MouseButtonName(event.button.button))
                Press(mouseButtons, name, event.type == SDL_MOUSEBUTTONDOWN);
            break;
        }
        case SDL_MOUSEMOTION:
            if (event.motion.which == SDL_TOUCH_MOUSEID) break;
            // Several motion events can arrive in one frame: relative steps of 3 and 4 add up to
            // 7, while the pointer keeps only the last position.
            motion += glm::vec2(static_cast<float>(event.motion.xrel), static_cast<float>(event.motion.yrel));
            pointer = glm::vec2(static_cast<float>(event.motion.x), static_cast<float>(event.motion.y));
            hasPointer = true;
            break;
        case SDL_MOUSEWHEEL:
            if (event.wheel.which == SDL_TOUCH_MOUSEID) break;
            // With a flipped wheel SDL reports the opposite sign; negating it keeps "away from the
            // user" positive.
            wheel += static_cast<float>(event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -event.wheel.y : event.wheel.y);
            break;
        case SDL_FINGERDOWN: {
            if (event.tfinger.touchId == SDL_MOUSE_TOUCHID) break;
            Finger* finger = FindFinger(event.tfinger.fingerId);
            // A finger that has ended may still wait for its last phase to be reported. If its id
            // comes back before that, a new record is needed, or the old finger's end would be
            // lost.
            if (!finger || finger->ended) {
                Finger added;
                added.sdlId = event.tfinger.fingerId;
                added.fingerId = FreeFingerId();
                fingers.push_back(added);
                // Taken after push_back, which may move the elements.
                finger = &fingers.back();
            }
            finger->normalized = glm::vec2(event.tfinger.x, event.tfinger.y);
            break;
        }
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            if (event.tfinger.touchId == SDL_MOUSE_TOUCHID) break;
            Finger* finger = FindFinger(event.tfinger.fingerId);
            // A finger canceled by the loss of focus is gone after it has been reported; its later
            // events end here.
            if (!finger) break;
            finger->normalized = glm::vec2(event.tfinger.x, event.tfinger.y);
            // The record stays until PollFingers has reported the end.
            if (event.type == SDL_FINGERUP) finger->ended = true;
            break;
        }
        case SDL_WINDOWEVENT:
            // Key-up events for keys held while the window lost focus never arrive.
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) ReleaseEverything();
            break;
        default: break;
    }
}

// pressedSincePoll is kept, so a press just before the focus was lost still shows for one frame.
// Fingers that had already ended keep their normal ending and are not marked canceled.
void KeyboardMouseSource::ReleaseEverything() {
    for (auto& [name, held] : keys) held.down = false;
    for (auto& [name, held] : mouseButtons) held.down = false;
    for (Finger& finger : fingers)
        if (!finger.ended) finger.ended = finger.canceled = true;
}

KeyboardMouseSource::Finger* KeyboardMouseSource::FindFinger(std::int64_t sdlId) {
    // The live finger with this id, or else the last one (possibly ended and not yet reported).
    Finger* found = nullptr;
    for (Finger& finger : fingers)
        if (finger.sdlId == sdlId && (!found || found->ended)) found = &finger;
    return found;
}

int KeyboardMouseSource::FreeFingerId() const {
    // Gives the lowest free number: with 0 and 2 in use it returns 1. An ended finger keeps its
    // number until it is removed from the list.
    int id = 0;
    while (std::any_of(fingers.begin(), fingers.end(), [id](const Finger& f) { return f.fingerId == id; })) ++id;
    return id;
}

std::map<std::string, bool> KeyboardMouseSource::Snapshot(std::map<std::string, Held>& table) {
    std::map<std::string, bool> snapshot;
    for (auto& [name, held] : table) {
        // Reading also resets the flag, so each table may be read only once per poll. A released
        // input appears once as false, which lets Poll report the release, and is then erased from
        // the table.
        snapshot[name] = held.down || held.pressedSincePoll;
        held.pressedSincePoll = false;
    }
    // A key is forgotten once it has been reported released.
    std::erase_if(table, [&](const auto& entry) { return !snapshot[entry.first]; });
    return snapshot;
}

template <typename Binding>
std::map<std::string, std::string> KeyboardMouseSource::Contexts(BindingContextLatch& latch,
                                                                 const std::map<std::string, bool>& held,
                                                                 const std::vector<Binding>& list, const Input& input) {
    std::map<std::string, std::string> out;
    // Only held inputs get an entry in the result, so a lookup for a released one finds nothing
    // and drives no binding.
    for (const auto& [physical, down] : held) {
        if (!down) continue;
        std::vector<std::string> contexts;
        for (const Binding& b : list)
            if (PhysicalOf(b) == physical) contexts.push_back(b.context);
        out[physical] = latch.Resolve(physical, contexts, input.ActiveContexts());
    }
    latch.EndPoll();
    return out;
}

void KeyboardMouseSource::Poll(Input& input, double) {
    const int id = SourceId();
    // Must come before anything is reported: state written under the old bindings and contexts
    // latched for them would otherwise live on.
    if (rebound) {
        input.ClearSource(id);
        keyLatch.Clear();
        mouseLatch.Clear();
        rebound = false;
    }

    const auto keyHeld = Snapshot(keys);
    const auto mouseHeld = Snapshot(mouseButtons);
    for (const auto& [name, held] : keyHeld) input.SetKey(name, held, id);

    // Each held key and mouse button drives the bindings of one context (see BindingContextLatch).
    const std::map<std::string, std::string> keyContext = Contexts(keyLatch, keyHeld, bindings.keys, input);
    const std::map<std::string, std::string> mouseContext =
        Contexts(mouseLatch, mouseHeld, bindings.mouseButtons, input);
    const auto drives = [](const std::map<std::string, std::string>& contexts, const std::string& physical,
                           const std::string& context) {
        const auto it = contexts.find(physical);
        return it != contexts.end() && it->second == context;
    };
    std::map<std::string, bool> buttons;
    // A button with two keys stays held while either is down. Bound buttons that nothing drives
    // are entered as false, so their release reaches Input.
    for (const auto& b : bindings.keys) buttons[b.button] = buttons[b.button] || drives(keyContext, b.key, b.context);
    for (const auto& b : bindings.mouseButtons)
        buttons[b.button] = buttons[b.button] || drives(mouseContext, b.mouseButton, b.context);
    for (const auto& [name, held] : buttons) input.SetButton(name, held, id);

    // A key of the key pairs speaks for one context at a time: the pairs of that context that name it.
    std::map<std::string, std::vector<std::string>> pairContexts;
    for (const auto& b : bindings.keyAxes) {
        pairContexts[b.negative].push_back(b.context);
        pairContexts[b.positive].push_back(b.context);
    }
    // Nothing is latched for key pairs: the context is chosen anew at each poll, so a held key can
    // move to another context while it is down.
    std::map<std::string, std::string> pairContext;
    for (const auto& [key, contexts] : pairContexts)
        pairContext[key] = BindingContextLatch::FirstActive(contexts, input.ActiveContexts());
    const auto pushes = [&](const std::string& key, const std::string& context) {
        return HeldIn(keyHeld, key) && pairContext[key] == context;
    };
    std::map<std::string, float> axes;
    // Pairs on one axis add up. Two positive keys give 2, clamped to 1 below; a positive and a
    // negative key cancel to 0.
    for (const auto& b : bindings.keyAxes)
        axes[b.axis] += (pushes(b.positive, b.context) ? 1.0f : 0.0f) - (pushes(b.negative, b.context) ? 1.0f : 0.0f);
    for (auto& [name, value] : axes) value = std::clamp(value, -1.0f, 1.0f);
    std::set<std::string> movement;
    // Added after the clamp, so mouse movement may exceed 1: 12 pixels at scale 0.5 add 6. An axis
    // with a motion binding goes through SetMovementAxis even in a frame without movement, with
    // its key part included.
    for (const auto& b : bindings.mouseMotion) {
        const float amount = b.direction == "x" ? motion.x : b.direction == "y" ? -motion.y : wheel;
        axes[b.axis] += amount * b.scale;
        movement.insert(b.axis);
    }
    for (const auto& [name, value] : axes) {
        if (movement.count(name)) input.SetMovementAxis(name, value, id);
        else input.SetAxis(name, value, id);
    }

    const float height = static_cast<float>(input.ScreenHeight());
    // Turns SDL's y, which grows downwards, into one that grows upwards: at height 720 a y of 100
    // becomes 620. Without a screen height it is passed on unflipped, and before the first motion
    // event no position is set.
    if (hasPointer) input.SetMousePosition(glm::vec2(pointer.x, height > 0.0f ? height - pointer.y : pointer.y));
    input.AddMouseDelta(glm::vec2(motion.x, -motion.y));
    // Without this reset the same movement would be applied again at the next poll.
    motion = glm::vec2(0.0f);
    wheel = 0.0f;

    PollFingers(input);
}

void KeyboardMouseSource::PollFingers(Input& input) {
    const glm::vec2 screen(static_cast<float>(input.ScreenWidth()), static_cast<float>(input.ScreenHeight()));
    for (Finger& finger : fingers) {
        // Height 800 and a normalized y of 0.25 give 600. Computed at each poll, so a change of
        // screen size moves a resting finger as well.
        const glm::vec2 position(finger.normalized.x * screen.x, (1.0f - finger.normalized.y) * screen.y);
        Touch touch{finger.fingerId, TouchPhase::Stationary, position, position - finger.lastReported};
        if (!finger.reported) {
            // A finger that went down and up within one frame still begins here and ends next frame.
            touch.phase = TouchPhase::Began;
            // lastReported is still (0, 0) for a new finger, so the difference taken above would
            // be its whole position.
            touch.deltaPosition = glm::vec2(0.0f);
            finger.reported = true;
        } else if (finger.ended) {
            touch.phase = finger.canceled ? TouchPhase::Canceled : TouchPhase::Ended;
            finger.done = true;
        } else if (position != finger.lastReported) {
            touch.phase = TouchPhase::Moved;
        }
        finger.lastReported = position;
        input.AddTouch(touch);
    }
    std::erase_if(fingers, [](const Finger& f) { return f.done; });
}

}  // namespace Engine

/*
 * Turns SDL controller events into named buttons, keys and axes. HandleEvent only updates the
 * state kept per pad; Poll merges the pads, asks the latch which context each held input drives,
 * and writes the results to Input under this source's id. Binding names are resolved to SDL codes
 * in advance, in vectors that share the bindings' indices, so the two have to change together.
 */
#include "engine/input/GameControllerSource.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/input/Input.h"

namespace Engine {

GameControllerSource::GameControllerSource(InputBindings bindings) : bindings(std::move(bindings)) { Resolve(); }

// A pad known only from its events has no handle here, so there is nothing to close for it.
GameControllerSource::~GameControllerSource() {
    for (Pad& pad : pads)
        if (pad.controller) SDL_GameControllerClose(pad.controller);
}

void GameControllerSource::SetBindings(InputBindings newBindings) {
    bindings = std::move(newBindings);
    Resolve();
    rebound = true;
}

// An unknown name yields SDL's invalid code, -1. It is pushed all the same to keep the indices
// aligned, and it matches no entry in a pad's maps.
void GameControllerSource::Resolve() {
    buttonCodes.clear();
    axisCodes.clear();
    axisButtonCodes.clear();
    for (const auto& b : bindings.padButtons) buttonCodes.push_back(SDL_GameControllerGetButtonFromString(b.padButton.c_str()));
    for (const auto& b : bindings.padAxes) axisCodes.push_back(SDL_GameControllerGetAxisFromString(b.padAxis.c_str()));
    for (const auto& b : bindings.padAxisButtons)
        axisButtonCodes.push_back(SDL_GameControllerGetAxisFromString(b.padAxis.c_str()));
}

// With a dead zone of 0.2, -0.6 becomes (0.6 - 0.2) / 0.8 = 0.5 and gets its sign back: -0.5. A
// dead zone of 1 or more returns 0 before the division, so the divisor is never 0.
float GameControllerSource::ApplyDeadZone(float value, float deadZone) {
    const float magnitude = std::min(std::fabs(value), 1.0f);
    if (magnitude <= deadZone) return 0.0f;
    return std::copysign((magnitude - deadZone) / (1.0f - deadZone), value);
}

// The reference points into `pads`, so it goes stale once another pad is added or one is erased;
// use it before the next PadFor or Close.
GameControllerSource::Pad& GameControllerSource::PadFor(int instanceId) {
    const auto it = std::find_if(pads.begin(), pads.end(), [&](const Pad& p) { return p.instanceId == instanceId; });
    if (it != pads.end()) return *it;
    Pad pad;
    pad.instanceId = instanceId;
    pads.push_back(pad);
    return pads.back();
}

void GameControllerSource::Open(int deviceIndex) {
    // Without the subsystem (headless runs) there is nothing to open; events still drive state.
    if (!SDL_WasInit(SDL_INIT_GAMECONTROLLER)) return;
    SDL_GameController* controller = SDL_GameControllerOpen(deviceIndex);
    if (!controller) {
        Log::Error("Game controller " + std::to_string(deviceIndex) + " could not be opened: " + SDL_GetError());
        return;
    }
    // SDL's added event carries a device index, but the removed, axis and button events carry the
    // instance id, so pads are filed under the latter.
    const int instanceId = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(controller));
    Pad& pad = PadFor(instanceId);
    if (pad.controller) {
        SDL_GameControllerClose(controller);  // already ours: SDL counts opens
        return;
    }
    pad.controller = controller;
    const char* name = SDL_GameControllerName(controller);
    Log::Info(std::string("Game controller connected: ") + (name ? name : "unnamed"));
}

void GameControllerSource::Close(int instanceId) {
    const auto it = std::find_if(pads.begin(), pads.end(), [&](const Pad& p) { return p.instanceId == instanceId; });
    if (it == pads.end()) return;
    if (it->controller) {
        SDL_GameControllerClose(it->controller);
        Log::Info("Game controller disconnected.");
    }
    pads.erase(it);  // whatever it held is released at the next Poll
}

void GameControllerSource::HandleEvent(const SDL_Event& event) {
    switch (event.type) {
        case SDL_CONTROLLERDEVICEADDED: Open(event.cdevice.which); break;
        case SDL_CONTROLLERDEVICEREMOVED: Close(event.cdevice.which); break;
        case SDL_CONTROLLERAXISMOTION:
            // SDL axes reach down to -32768, which divided by 32767 falls just below -1; hence the
            // clamp.
            PadFor(event.caxis.which).axes[event.caxis.axis] = std::clamp(event.caxis.value / 32767.0f, -1.0f, 1.0f);
            break;
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP: {
            Held& held = PadFor(event.cbutton.which).buttons[event.cbutton.button];
            held.down = event.type == SDL_CONTROLLERBUTTONDOWN;
            // A press and release between two polls leaves `down` false; this flag still makes the
            // next Poll report the button held once.
            if (held.down) held.pressedSincePoll = true;
            break;
        }
        default: break;
    }
}

float GameControllerSource::Axis(const Pad& pad, int axis) const {
    const auto it = pad.axes.find(axis);
    return it == pad.axes.end() ? 0.0f : it->second;
}

void GameControllerSource::Poll(Input& input, double) {
    const int id = SourceId();
    // Without this, a control the new bindings no longer name would stay held, since nothing below
    // writes it again. The latched contexts go too, as they were chosen from the old bindings.
    if (rebound) {
        input.ClearSource(id);
        latch.Clear();
        rebound = false;
    }
    const float deadZone = bindings.PadDeadZone();

    // Which physical inputs are held, by their SDL name ("a", "righttrigger>0.5"), then the context each drives.
    std::vector<std::string> physical;
    std::map<std::string, std::vector<std::string>> contextsOf;
    std::map<std::string, bool> held;
    for (std::size_t i = 0; i < bindings.padButtons.size(); ++i) {
        const auto& b = bindings.padButtons[i];
        bool down = false;
        for (const Pad& pad : pads) {
            const auto it = pad.buttons.find(buttonCodes[i]);
            down = down || (it != pad.buttons.end() && (it->second.down || it->second.pressedSincePoll));
        }
        physical.push_back(b.padButton);
        contextsOf[b.padButton].push_back(b.context);
        held[b.padButton] = held[b.padButton] || down;
    }
    // These entries follow those of padButtons in `physical`, so binding i sits at
    // padButtons.size() + i: after 3 pad buttons, the first one here is entry 3.
    for (std::size_t i = 0; i < bindings.padAxisButtons.size(); ++i) {
        const auto& b = bindings.padAxisButtons[i];
        bool down = false;
        for (const Pad& pad : pads) down = down || Axis(pad, axisButtonCodes[i]) >= b.threshold;
        // The threshold is part of the name, so one trigger bound at 0.3 and at 0.8 counts as two
        // inputs, each with its own latched context.
        physical.push_back(b.padAxis + ">" + std::to_string(b.threshold));
        contextsOf[physical.back()].push_back(b.context);
        held[physical.back()] = held[physical.back()] || down;
    }
    std::map<std::string, std::string> driving;
    // Only held inputs are resolved; that is how EndPoll recognises the ones let go and forgets
    // their context.
    for (const auto& [name, down] : held)
        if (down) driving[name] = latch.Resolve(name, contextsOf[name], input.ActiveContexts());
    latch.EndPoll();
    // A binding fires only if its input is held and was latched to the binding's own context. With
    // "a" bound in the base and in an active context listed first, the base binding stays quiet.
    const auto drives = [&](std::size_t i, const std::string& context) {
        const auto it = driving.find(physical[i]);
        return it != driving.end() && it->second == context;
    };

    std::map<std::string, bool> buttons;
    std::map<std::string, bool> keys;
    for (std::size_t i = 0; i < bindings.padButtons.size(); ++i) {
        const auto& b = bindings.padButtons[i];
        // The lookup creates a false entry even when nothing is held, so released controls are
        // written as well. A binding that names a key drives that key and not its button.
        auto& target = b.key.empty() ? buttons[b.button] : keys[b.key];
        target = target || drives(i, b.context);
    }
    for (std::size_t i = 0; i < bindings.padAxisButtons.size(); ++i) {
        const auto& b = bindings.padAxisButtons[i];
        buttons[b.button] = buttons[b.button] || drives(bindings.padButtons.size() + i, b.context);
    }
    // A stick axis speaks for one context at a time: the bindings of that context that name it.
    std::map<std::string, std::vector<std::string>> stickContexts;
    for (const auto& b : bindings.padAxes) stickContexts[b.padAxis].push_back(b.context);
    std::map<std::string, std::string> stickContext;
    for (const auto& [stick, contexts] : stickContexts)
        stickContext[stick] = BindingContextLatch::FirstActive(contexts, input.ActiveContexts());
    std::map<std::string, float> axes;
    for (std::size_t i = 0; i < bindings.padAxes.size(); ++i) {
        const auto& b = bindings.padAxes[i];
        // Taken before the context check, so an axis whose bindings are all out of context is
        // written as 0 and does not keep its last value.
        float& value = axes[b.axis];
        if (stickContext[b.padAxis] != b.context) continue;
        for (const Pad& pad : pads) {
            const float candidate = ApplyDeadZone(Axis(pad, axisCodes[i]), deadZone) * b.scale;
            // Candidates of 0.3 and -0.7 give -0.7; on equal magnitudes the earlier one stays.
            if (std::fabs(candidate) > std::fabs(value)) value = candidate;
        }
    }

    for (const auto& [name, held] : buttons) input.SetButton(name, held, id);
    for (const auto& [name, held] : keys) input.SetKey(name, held, id);
    for (const auto& [name, value] : axes) input.SetAxis(name, value, id);
    // Cleared only after the bindings have been read, because several of them may look at the same
    // button.
    for (Pad& pad : pads)
        for (auto& [code, held] : pad.buttons) held.pressedSincePoll = false;
}

}  // namespace Engine

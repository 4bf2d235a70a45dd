/*
 * Builds single SDL events by hand for input tests. Each helper starts from a zeroed SDL_Event and
 * then sets the type and the fields of the matching union member, so what it leaves out, such as
 * the timestamp, reads as zero. Where there is a down flag, the event type and the state field
 * both come from it and cannot disagree.
 */
#pragma once
// Hand-built SDL events, so event-driven sources are tested without a window or devices.
#include <SDL2/SDL.h>

#include <cstdint>

namespace InputTestEvents {

inline SDL_Event Key(SDL_Keycode sym, bool down, bool repeat = false) {
    SDL_Event e{};
    e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    e.key.state = down ? SDL_PRESSED : SDL_RELEASED;
    e.key.repeat = repeat ? 1 : 0;
    e.key.keysym.sym = sym;
    return e;
}

inline SDL_Event MouseButton(Uint8 button, bool down, Uint32 which = 0) {
    SDL_Event e{};
    e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
    e.button.which = which;
    e.button.button = button;
    e.button.state = down ? SDL_PRESSED : SDL_RELEASED;
    return e;
}

inline SDL_Event MouseMotion(int x, int y, int xrel, int yrel, Uint32 which = 0) {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.which = which;
    e.motion.x = x;
    e.motion.y = y;
    e.motion.xrel = xrel;
    e.motion.yrel = yrel;
    return e;
}

// SDL gives finger positions as fractions from 0 to 1, not pixels. The caller picks the type, such
// as SDL_FINGERDOWN or SDL_FINGERUP.
inline SDL_Event Finger(Uint32 type, std::int64_t fingerId, float x, float y, std::int64_t touchId = 1) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.touchId = touchId;
    e.tfinger.fingerId = fingerId;
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
}

// The value is in SDL's raw range, -32768 to 32767, and pad is a joystick instance id, not a
// device index.
inline SDL_Event PadAxis(SDL_JoystickID pad, SDL_GameControllerAxis axis, Sint16 value) {
    SDL_Event e{};
    e.type = SDL_CONTROLLERAXISMOTION;
    e.caxis.which = pad;
    e.caxis.axis = static_cast<Uint8>(axis);
    e.caxis.value = value;
    return e;
}

inline SDL_Event PadButton(SDL_JoystickID pad, SDL_GameControllerButton button, bool down) {
    SDL_Event e{};
    e.type = down ? SDL_CONTROLLERBUTTONDOWN : SDL_CONTROLLERBUTTONUP;
    e.cbutton.which = pad;
    e.cbutton.button = static_cast<Uint8>(button);
    e.cbutton.state = down ? SDL_PRESSED : SDL_RELEASED;
    return e;
}

inline SDL_Event PadRemoved(SDL_JoystickID pad) {
    SDL_Event e{};
    e.type = SDL_CONTROLLERDEVICEREMOVED;
    e.cdevice.which = pad;
    return e;
}

}  // namespace InputTestEvents

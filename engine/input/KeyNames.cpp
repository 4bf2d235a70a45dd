/*
 * Checks key names with SDL and lower-cases them, so that names from events and from data compare
 * equal as plain strings.
 */
#include "engine/input/KeyNames.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cctype>

namespace Engine::KeyNames {

std::string Lower(const std::string& name) {
    std::string lower = name;
    // Characters pass through unsigned char because tolower is undefined for negative values.
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower;
}

std::string FromKeycode(int keycode) {
    if (keycode == SDLK_UNKNOWN) return {};
    return Lower(SDL_GetKeyName(static_cast<SDL_Keycode>(keycode)));
}

bool IsKnown(const std::string& name) { return !name.empty() && SDL_GetKeyFromName(name.c_str()) != SDLK_UNKNOWN; }

}  // namespace Engine::KeyNames

#pragma once
// Keyboard key names as the game spells them: SDL key names, lower-cased ("left shift", "w").
#include <string>

namespace Engine::KeyNames {

std::string Lower(const std::string& name);
// Name of an SDL keycode (SDL_Keycode), lower-cased; empty for an unknown key.
std::string FromKeycode(int keycode);
// Whether SDL knows a key by this name (any case).
bool IsKnown(const std::string& name);

}  // namespace Engine::KeyNames

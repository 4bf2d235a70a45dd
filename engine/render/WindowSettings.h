#pragma once
// The player's window choices, kept in the key-value store between runs.
#include <string>

namespace Engine {

class KeyValueStore;
class Window;

struct WindowSettings {
    bool fullscreen = false;
    bool vsync = true;
    bool pauseOnFocusLoss = true;
    int width = 1280;
    int height = 720;

    // Missing or out-of-range entries keep their defaults.
    void Load(KeyValueStore& store);
    void Save(KeyValueStore& store) const;
    // Fullscreen, vsync and the focus rule; the size is only used when opening the window.
    void ApplyTo(Window& window) const;
    // Takes the window's current state (after the player toggled fullscreen or resized).
    void CaptureFrom(const Window& window);
};

}  // namespace Engine

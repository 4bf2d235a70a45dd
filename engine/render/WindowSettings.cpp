/*
 * Moves the player's window choices between this struct, the key-value store and a live window;
 * booleans are stored as 0 or 1.
 */
#include "engine/render/WindowSettings.h"

#include "engine/render/Window.h"
#include "engine/store/KeyValueStore.h"

namespace Engine {

namespace {
// These keys name entries saved by earlier runs; renaming one makes the stored choice fall back to
// its default.
const char* const kFullscreen = "window.fullscreen";
const char* const kVsync = "window.vsync";
const char* const kPause = "window.pauseOnFocusLoss";
const char* const kWidth = "window.width";
const char* const kHeight = "window.height";
}  // namespace

void WindowSettings::Load(KeyValueStore& store) {
    // The current value is passed as the fallback, so load into a fresh struct to get the declared
    // defaults.
    fullscreen = store.GetInt(kFullscreen, fullscreen ? 1 : 0) != 0;
    vsync = store.GetInt(kVsync, vsync ? 1 : 0) != 0;
    pauseOnFocusLoss = store.GetInt(kPause, pauseOnFocusLoss ? 1 : 0) != 0;
    const int w = store.GetInt(kWidth, width), h = store.GetInt(kHeight, height);
    // Width and height are accepted only as a pair: a stored 1920x100 fails on height and leaves
    // both unchanged.
    if (w >= 320 && w <= 16384 && h >= 200 && h <= 16384) {
        width = w;
        height = h;
    }
}

void WindowSettings::Save(KeyValueStore& store) const {
    store.SetInt(kFullscreen, fullscreen ? 1 : 0);
    store.SetInt(kVsync, vsync ? 1 : 0);
    store.SetInt(kPause, pauseOnFocusLoss ? 1 : 0);
    store.SetInt(kWidth, width);
    store.SetInt(kHeight, height);
}

void WindowSettings::ApplyTo(Window& window) const {
    window.SetFullscreen(fullscreen);
    window.SetVsync(vsync);
    window.SetPauseOnFocusLoss(pauseOnFocusLoss);
}

void WindowSettings::CaptureFrom(const Window& window) {
    fullscreen = window.IsFullscreen();
    vsync = window.Vsync();
    pauseOnFocusLoss = window.PauseOnFocusLoss();
    // A fullscreen size would overwrite the windowed one, so the last windowed size is kept. Zero
    // sizes, as before a window opens, are skipped too.
    if (!fullscreen && window.Width() > 0 && window.Height() > 0) {
        width = window.Width();
        height = window.Height();
    }
}

}  // namespace Engine

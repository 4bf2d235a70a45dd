#pragma once
// The app's one window: SDL2 video with an OpenGL 3.3 core context. Headless runs never create one.
// Width()/Height() are the drawable size in pixels (what the renderer's viewport covers).
#include <functional>
#include <string>

union SDL_Event;
struct SDL_Window;

namespace Engine {

class Window {
public:
    Window() = default;
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    // SDL2 video + OpenGL 3.3 core context; false and one log line on failure.
    bool Open(const std::string& title, int width, int height, bool vsync);
    void Close();
    bool IsOpen() const { return window != nullptr; }

    // Pumps SDL events; every event goes to `handler` (the app forwards them to input sources). Quit, resize and
    // focus changes are tracked here as well.
    void PollEvents(const std::function<void(const SDL_Event&)>& handler);
    bool QuitRequested() const { return quitRequested; }
    void RequestQuit() { quitRequested = true; }
    bool HasFocus() const { return focused; }
    int Width() const { return width; }
    int Height() const { return height; }
    float Density() const { return density; }  // dpi / 160, 0 when the display does not say

    void SetFullscreen(bool value);
    bool IsFullscreen() const { return fullscreen; }
    void SetVsync(bool value);
    bool Vsync() const { return vsync; }
    // Whether the game should stop its clock while the window is in the background; the app asks ShouldPause().
    void SetPauseOnFocusLoss(bool value) { pauseOnFocusLoss = value; }
    bool PauseOnFocusLoss() const { return pauseOnFocusLoss; }
    bool ShouldPause() const { return pauseOnFocusLoss && !focused; }

    void BeginFrame();  // viewport to the whole window, clear colour and depth
    void EndFrame();    // swap
    // Reads the back buffer (call before EndFrame) and writes it as PNG; false and one log line on failure.
    bool SaveScreenshot(const std::string& pngPath);

    SDL_Window* Handle() const { return window; }
    void* GlContext() const { return context; }

private:
    void RefreshSize();

    SDL_Window* window = nullptr;
    void* context = nullptr;
    bool quitRequested = false;
    bool focused = true;
    bool fullscreen = false;
    bool vsync = true;
    bool pauseOnFocusLoss = true;
    int width = 0;
    int height = 0;
    float density = 0.0f;
};

}  // namespace Engine

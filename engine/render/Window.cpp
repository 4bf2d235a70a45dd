/*
 * Owns the SDL window and its GL context from Open to Close. A frame runs BeginFrame, drawing, an
 * optional SaveScreenshot, then EndFrame; the capture reads the back buffer, whose contents are
 * undefined after the swap. The cached pixel size is refreshed on resize events, at the start of a
 * frame and before a capture, so viewport and read-back match the real drawable. Without an open
 * window, calls that need one return early.
 */
#include "engine/render/Window.h"

#include <SDL.h>

#include <vector>

#include "engine/core/Log.h"
#include "engine/render/GL.h"
#include "engine/render/PngWriter.h"

namespace Engine {

Window::~Window() { Close(); }

// Returns true at once when already open, ignoring the new arguments. Each failure undoes the
// steps before it, so `window` stays null and Open can be tried again.
bool Window::Open(const std::string& title, int w, int h, bool wantVsync) {
    if (window) return true;
    if (!SDL_WasInit(SDL_INIT_VIDEO) && SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        Log::Error(std::string("Window: video init failed: ") + SDL_GetError());
        return false;
    }
    // SDL reads these attributes when it creates the window and context, so they must be set
    // first.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
    const Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h, flags);
    if (!window) {
        Log::Error(std::string("Window: could not create the window: ") + SDL_GetError());
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return false;
    }
    context = SDL_GL_CreateContext(window);
    if (!context) {
        Log::Error(std::string("Window: no OpenGL 3.3 core context: ") + SDL_GetError());
        SDL_DestroyWindow(window);
        window = nullptr;
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return false;
    }
    SDL_GL_MakeCurrent(window, context);
    // The swap interval belongs to the current context, so this has to follow SDL_GL_MakeCurrent.
    SetVsync(wantVsync);
    quitRequested = false;
    focused = true;
    fullscreen = false;
    float ddpi = 0.0f;
    const int display = SDL_GetWindowDisplayIndex(window);
    // A 240 dpi display gives 1.5.
    density = (display >= 0 && SDL_GetDisplayDPI(display, &ddpi, nullptr, nullptr) == 0 && ddpi > 0.0f)
                  ? ddpi / 160.0f
                  : 0.0f;
    RefreshSize();
    return true;
}

// The context goes before the window it was made for. Clearing both pointers makes a second call,
// such as the destructor's, do nothing.
void Window::Close() {
    if (!window) return;
    SDL_GL_DeleteContext(context);
    SDL_DestroyWindow(window);
    context = nullptr;
    window = nullptr;
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

// With high-dpi windows the drawable can be larger than the window's logical size: 1280x720 units
// may be 2560x1440 pixels.
void Window::RefreshSize() {
    if (!window) return;
    SDL_GL_GetDrawableSize(window, &width, &height);
}

// Drains the whole queue. An empty handler is allowed; a set one runs after the state here is
// updated, so it already sees the new size or focus.
void Window::PollEvents(const std::function<void(const SDL_Event&)>& handler) {
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        switch (event.type) {
            case SDL_QUIT: quitRequested = true; break;
            case SDL_WINDOWEVENT:
                switch (event.window.event) {
                    case SDL_WINDOWEVENT_SIZE_CHANGED:
                    case SDL_WINDOWEVENT_RESIZED: RefreshSize(); break;
                    case SDL_WINDOWEVENT_FOCUS_GAINED: focused = true; break;
                    case SDL_WINDOWEVENT_FOCUS_LOST: focused = false; break;
                    case SDL_WINDOWEVENT_CLOSE: quitRequested = true; break;
                    default: break;
                }
                break;
            default: break;
        }
        if (handler) handler(event);
    }
}

void Window::SetFullscreen(bool value) {
    if (!window || value == fullscreen) return;
    if (SDL_SetWindowFullscreen(window, value ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0) {
        Log::Warning(std::string("Window: fullscreen switch failed: ") + SDL_GetError());
        // `fullscreen` keeps its old value, so IsFullscreen stays true to the window and the
        // switch can be retried.
        return;
    }
    fullscreen = value;
    RefreshSize();
}

// The wish is stored even without a window or when the driver refuses, so Vsync() reports what was
// asked for, not what the driver does.
void Window::SetVsync(bool value) {
    vsync = value;
    if (!window) return;
    // Adaptive sync first; plain vsync when the driver lacks it.
    if (value && SDL_GL_SetSwapInterval(-1) == 0) return;
    if (SDL_GL_SetSwapInterval(value ? 1 : 0) != 0)
        Log::Warning(std::string("Window: swap interval not supported: ") + SDL_GetError());
}

void Window::BeginFrame() {
    if (!window) return;
    RefreshSize();
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, width, height);
    // glClear obeys the depth mask; if the last frame left depth writes off, the old depth would
    // survive the clear.
    glDepthMask(GL_TRUE);
    glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
}

void Window::EndFrame() {
    if (window) SDL_GL_SwapWindow(window);
}

bool Window::SaveScreenshot(const std::string& pngPath) {
    if (!window) {
        Log::Error("Screenshot: no window to capture for " + pngPath);
        return false;
    }
    RefreshSize();
    std::vector<unsigned char> pixels(static_cast<size_t>(width) * static_cast<size_t>(height) * 4);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    glReadBuffer(GL_BACK);
    // Rows are packed without padding, matching the buffer's width * height * 4 bytes: 1280x720
    // takes 3,686,400.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    // The back buffer's alpha is whatever blending left behind; a screenshot is opaque.
    for (size_t i = 3; i < pixels.size(); i += 4) pixels[i] = 255;
    // glReadPixels returns the bottom row first, hence the bottom-up writer.
    return WritePngBottomUp(pngPath, width, height, pixels);
}

}  // namespace Engine

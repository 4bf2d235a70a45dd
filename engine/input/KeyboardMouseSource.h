#pragma once
// Keyboard, mouse and touch-screen fingers, fed with the application's SDL events between frames.
// Keys and mouse buttons drive controls through the bindings, each in the binding context it went down in
// (BindingContextLatch); every key is also reported by name
// (Input::GetKey). A key pressed and released between two frames still reads as held for one frame.
// Touches come from real finger events only; SDL's emulated mouse-from-touch and touch-from-mouse
// events are ignored so a finger never doubles as a click and a click never as a finger.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/input/BindingContextLatch.h"
#include "engine/input/IInputSource.h"
#include "engine/input/InputBindings.h"

union SDL_Event;

namespace Engine {

class KeyboardMouseSource : public IInputSource {
public:
    explicit KeyboardMouseSource(InputBindings bindings = {});

    void HandleEvent(const SDL_Event& event);
    void Poll(Input& input, double realTime) override;

    // Takes effect at the next Poll; controls no longer bound are released then.
    void SetBindings(InputBindings newBindings);
    const InputBindings& Bindings() const { return bindings; }

private:
    struct Held {
        bool down = false;
        bool pressedSincePoll = false;  // keeps a press shorter than a frame visible for one frame
    };
    struct Finger {
        std::int64_t sdlId = 0;
        int fingerId = 0;
        glm::vec2 normalized{0.0f};  // SDL: 0..1 from the top-left corner
        glm::vec2 lastReported{0.0f};
        bool reported = false;
        bool ended = false;
        bool canceled = false;
        bool done = false;  // its last phase has been reported
    };

    static void Press(std::map<std::string, Held>& table, const std::string& name, bool down);
    // The context each held input of `held` drives this poll.
    template <typename Binding>
    static std::map<std::string, std::string> Contexts(BindingContextLatch& latch, const std::map<std::string, bool>& held,
                                                       const std::vector<Binding>& list, const Input& input);
    static std::map<std::string, bool> Snapshot(std::map<std::string, Held>& table);
    void ReleaseEverything();
    void PollFingers(Input& input);
    Finger* FindFinger(std::int64_t sdlId);
    int FreeFingerId() const;

    InputBindings bindings;
    bool rebound = false;
    BindingContextLatch keyLatch;
    BindingContextLatch mouseLatch;
    std::map<std::string, Held> keys;
    std::map<std::string, Held> mouseButtons;
    glm::vec2 motion{0.0f};  // SDL window coordinates, y down
    float wheel = 0.0f;
    glm::vec2 pointer{0.0f};
    bool hasPointer = false;
    std::vector<Finger> fingers;
};

}  // namespace Engine

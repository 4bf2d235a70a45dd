#pragma once
// SDL game controllers, fed with the application's SDL events. Controllers come and go through
// SDL_CONTROLLERDEVICEADDED / REMOVED; several may be connected and are merged (held if any holds,
// the axis of largest magnitude). Button and axis state is taken from the events, so a controller
// that somebody else opened works as well. Sticks and triggers get a scaled dead zone: values
// inside it read 0 and the rest of the travel is stretched back to 0..1.
#include <map>
#include <string>
#include <vector>

#include "engine/input/BindingContextLatch.h"
#include "engine/input/IInputSource.h"
#include "engine/input/InputBindings.h"

union SDL_Event;
struct _SDL_GameController;

namespace Engine {

class GameControllerSource : public IInputSource {
public:
    explicit GameControllerSource(InputBindings bindings = {});
    ~GameControllerSource() override;
    GameControllerSource(const GameControllerSource&) = delete;
    GameControllerSource& operator=(const GameControllerSource&) = delete;

    void HandleEvent(const SDL_Event& event);
    void Poll(Input& input, double realTime) override;

    // Takes effect at the next Poll; controls no longer bound are released then.
    void SetBindings(InputBindings newBindings);
    const InputBindings& Bindings() const { return bindings; }

    int ConnectedCount() const { return static_cast<int>(pads.size()); }

    // Raw stick value in -1..1 mapped through the dead zone.
    static float ApplyDeadZone(float value, float deadZone);

private:
    struct Held {
        bool down = false;
        bool pressedSincePoll = false;
    };
    struct Pad {
        int instanceId = -1;
        _SDL_GameController* controller = nullptr;  // null when opened elsewhere
        std::map<int, float> axes;                  // by SDL_GameControllerAxis, -1..1
        std::map<int, Held> buttons;                // by SDL_GameControllerButton
    };
    void Resolve();
    Pad& PadFor(int instanceId);
    void Open(int deviceIndex);
    void Close(int instanceId);
    float Axis(const Pad& pad, int axis) const;

    InputBindings bindings;
    std::vector<int> buttonCodes;      // parallel to bindings.padButtons
    std::vector<int> axisCodes;        // parallel to bindings.padAxes
    std::vector<int> axisButtonCodes;  // parallel to bindings.padAxisButtons
    bool rebound = false;
    BindingContextLatch latch;
    std::vector<Pad> pads;
};

}  // namespace Engine

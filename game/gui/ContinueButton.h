#pragma once
// The control of the death and busted panels that lets the game run again: those panels stop the game (time
// scale 0), and the respawn that follows waits for game time. Pressed (by touch, pointer, or the named control
// ContinueControl from a key or the gamepad), it puts the time scale back to 1 and hides its own object until
// the panel is shown again (the panel lists it among its extra objects). While it is shown the input context
// ContinueContext is on, so that the keys bound to it mean nothing else.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace Engine {
class Button;
}

namespace App::GUI {

class ContinueButton : public Engine::Behaviour {
public:
    static constexpr const char* ContinueControl = "ContinueButton";
    static constexpr const char* ContinueContext = "Respawn";

    void Continue();

    void Update() override;
    void OnEnable() override;
    void OnDisable() override;

protected:
    void Awake() override;

private:
    Engine::Ref<Engine::Button> button;
    int clickToken = 0;
};

}  // namespace App::GUI

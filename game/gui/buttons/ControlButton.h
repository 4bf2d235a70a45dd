#pragma once
// Lets a key or a gamepad button press an on-screen button: the button is clicked when the named Input control
// goes down (the key bindings say which keys and pad buttons press it). While the button is shown, the input
// context `context` (when set) is on, so that the keys bound to the control in that context mean nothing else:
// Escape pauses the game on foot but resumes it behind the pause panel. Several shown buttons may hold the same
// context; it goes off when the last of them is hidden.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace Engine {
class Button;
}

namespace App::GUI {

class ControlButton : public Engine::Behaviour {
public:
    std::string control;
    std::string context;

    void Update() override;
    void OnEnable() override;
    void OnDisable() override;

protected:
    void Awake() override;

private:
    Engine::Ref<Engine::Button> button;
};

}  // namespace App::GUI

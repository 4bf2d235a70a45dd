#pragma once
// Base of the panel buttons: finds the button widget on its own object at creation and calls Press when it is
// clicked (by touch, the pointer, or a key through a ControlButton). Press is also a named method for scene
// calls.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace Engine {
class Button;
}

namespace App::GUI {

class PanelButton : public Engine::Behaviour {
public:
    virtual void Press() = 0;

protected:
    void Awake() override;
    void OnDestroy() override;

    Engine::Ref<Engine::Button> button;

private:
    int clickToken = 0;
};

}  // namespace App::GUI

#pragma once
// Lets a stick or keys move an on-screen slider: while the named Input axis is off centre the slider's value
// moves by `fullRangeSeconds` for its whole range at full tilt, on real time (the options work behind a stopped
// game too), and its listeners hear of it as of a drag. Only while the slider is shown.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace Engine {
class Slider;
}

namespace App::GUI {

class ControlSlider : public Engine::Behaviour {
public:
    std::string axis;
    float fullRangeSeconds = 1.5f;

    void Update() override;

protected:
    void Awake() override;

private:
    Engine::Ref<Engine::Slider> slider;
};

}  // namespace App::GUI

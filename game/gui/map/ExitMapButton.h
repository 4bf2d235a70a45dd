#pragma once
// Leaves the big map when the pointer goes down on its widget: back to the pause screen when the map was opened
// from it (the game is still paused), else to the vehicle panel while the vehicle camera is on, else to the
// on-foot panel.
#include <string>

#include "engine/core/Component.h"
#include "engine/ui/UiEvents.h"

namespace App::GUI {

class ExitMapButton : public Engine::Behaviour, public Engine::IPointerDownHandler {
public:
    // The control that does the same from the keyboard ("m"); not in the frame the button came up, so that one
    // press never opens and closes the map at once.
    std::string button = "MapButton";

    void OnPointerDown(const Engine::PointerEvent& e) override;
    void OnEnable() override;
    void Update() override;

private:
    void Leave();
    int enabledFrame = -1;
};

}  // namespace App::GUI

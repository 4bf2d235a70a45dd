#pragma once
// Opens the big map (the Map panel) when the pointer goes down on its widget.
#include <string>

#include "engine/core/Component.h"
#include "engine/ui/UiEvents.h"

namespace App::GUI {

class ShowMapButton : public Engine::Behaviour, public Engine::IPointerDownHandler {
public:
    // The control that does the same from the keyboard ("m"); not in the frame the button came up, so that one
    // press never opens and closes the map at once.
    std::string button = "MapButton";

    void OnPointerDown(const Engine::PointerEvent& e) override;
    void OnEnable() override;
    void Update() override;

private:
    void Open();
    int enabledFrame = -1;
};

}  // namespace App::GUI

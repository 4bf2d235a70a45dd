#pragma once
// A touch button read as a short tap signal: Pressed holds only for maxPressedDuration after the press, even if
// the finger stays down; RealPressed holds as long as the finger does.
#include "engine/core/Component.h"
#include "engine/ui/UiEvents.h"
#include "game/core/DurationTimer.h"

namespace App {

class EasyButton : public Engine::Behaviour, public Engine::IPointerDownHandler, public Engine::IPointerUpHandler {
public:
    float maxPressedDuration = 0.2f;

    bool Pressed() const { return pressed && pressedTimer.InProgress(); }
    bool RealPressed() const { return pressed; }

    void OnPointerDown(const Engine::PointerEvent& e) override;
    void OnPointerUp(const Engine::PointerEvent& e) override;

private:
    bool pressed = false;
    DurationTimer pressedTimer{false};
};

}  // namespace App

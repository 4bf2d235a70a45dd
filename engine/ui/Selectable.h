#pragma once
// Base of the widgets the player works (button, slider, toggle): interactable flag and pressed state. A widget
// that is not interactable still catches the pointer but does nothing and is drawn dimmed.
#include "engine/core/Component.h"
#include "engine/ui/UiEvents.h"

namespace Engine {

class Selectable : public Behaviour, public IPointerDownHandler, public IPointerUpHandler {
public:
    bool interactable = true;

    bool IsInteractable() const { return interactable; }
    void SetInteractable(bool value) { interactable = value; }
    bool IsPressed() const { return pressed; }

    void OnPointerDown(const PointerEvent& e) override;
    void OnPointerUp(const PointerEvent& e) override;
    void OnDisable() override { pressed = false; }

protected:
    bool CanAct() const { return interactable && IsActiveAndEnabled(); }

private:
    bool pressed = false;
};

}  // namespace Engine

#pragma once
// A push button: a press and release over it clicks. Handlers come from code (onClick) and from scene data
// ("onClick": [{"path": ..., "method": ...}]). While they run, UiSystem::ClickedObject() is this button's object.
#include <vector>

#include "engine/core/Event.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiCall.h"

namespace Engine {

class Button : public Selectable, public IPointerClickHandler {
public:
    Event<> onClick;
    std::vector<UiCall> onClickCalls;

    // Clicks as the player would (does nothing when not interactable).
    void Click();
    void OnPointerClick(const PointerEvent& e) override;
};

}  // namespace Engine

#pragma once
// An on/off switch flipped by a click. Setting it from code does not call the change handlers.
#include <vector>

#include "engine/core/Event.h"
#include "engine/ui/IUiDrawable.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiCall.h"

namespace Engine {

class Toggle : public Selectable, public IPointerClickHandler, public IUiDrawable {
public:
    bool isOn = false;
    bool drawSelf = true;
    Vec4 backgroundColor{0.15f, 0.15f, 0.15f, 0.8f};
    Vec4 checkColor{0.3f, 0.9f, 0.4f, 1.0f};

    Event<bool> onValueChanged;
    std::vector<UiCall> onValueChangedCalls;

    bool IsOn() const { return isOn; }
    void SetIsOn(bool value) { isOn = value; }
    void OnPointerClick(const PointerEvent& e) override;
    void DrawUi(UiPainter& painter, const UiNode& node) override;
};

}  // namespace Engine

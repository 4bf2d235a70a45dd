#pragma once
// A value between minValue and maxValue set by dragging along the widget. Setting the value from code does not
// call the change handlers; moving it with the pointer does, once per change. Draws its own track, fill and handle
// unless drawSelf is off (then child images show it).
#include <vector>

#include "engine/core/Event.h"
#include "engine/ui/IUiDrawable.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiCall.h"

namespace Engine {

class Slider : public Selectable, public IDragHandler, public IUiDrawable {
public:
    float value = 0.0f;
    float minValue = 0.0f;
    float maxValue = 1.0f;
    bool wholeNumbers = false;
    bool vertical = false;
    bool drawSelf = true;
    Vec4 backgroundColor{0.15f, 0.15f, 0.15f, 0.8f};
    Vec4 fillColor{0.3f, 0.7f, 1.0f, 1.0f};
    Vec4 handleColor{1.0f, 1.0f, 1.0f, 1.0f};
    float handleSize = 0.0f;  // canvas units; 0 draws no handle

    Event<float> onValueChanged;
    std::vector<UiCall> onValueChangedCalls;

    float Value() const { return value; }
    // From code: no change handlers run.
    void SetValue(float v);
    // As the player moves it: handlers run when the value changes.
    void SetValueAndNotify(float v);
    float NormalizedValue() const;
    void SetNormalizedValue(float t) { SetValue(minValue + (maxValue - minValue) * t); }

    void OnPointerDown(const PointerEvent& e) override;
    void OnDrag(const PointerEvent& e) override;
    void DrawUi(UiPainter& painter, const UiNode& node) override;

private:
    float Clean(float v) const;
    void FromPointer(const PointerEvent& e);
};

}  // namespace Engine

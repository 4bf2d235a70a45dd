/*
 * Maps the pointer's place along one axis to a value and back to a drawn fill. Presses and drags
 * both go through FromPointer to SetValueAndNotify, while SetValue stores silently; both setters
 * pass the number through Clean.
 */
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/UiNode.h"
#include "engine/ui/UiPainter.h"

namespace Engine {

float Slider::Clean(float v) const {
    if (!std::isfinite(v)) v = minValue;
    // The limits may be given in reverse, but std::clamp needs them ordered.
    const float lo = std::min(minValue, maxValue), hi = std::max(minValue, maxValue);
    v = std::clamp(v, lo, hi);
    if (wholeNumbers) v = std::round(v);
    return v;
}

void Slider::SetValue(float v) { value = Clean(v); }

void Slider::SetValueAndNotify(float v) {
    const float next = Clean(v);
    // Compared after cleaning, so a drag within the same whole number notifies nobody.
    if (next == value) return;
    value = next;
    onValueChanged.Invoke(value);
    if (IsAwake()) InvokeUiCalls(onValueChangedCalls, GetGameObject(), &value, "Slider change");
}

float Slider::NormalizedValue() const {
    // An empty range would divide by zero; it reads as empty.
    if (maxValue == minValue) return 0.0f;
    return Math::Clamp01((value - minValue) / (maxValue - minValue));
}

void Slider::FromPointer(const PointerEvent& e) {
    if (!CanAct() || !e.node) return;
    const Vec2 local = e.node->ToLocal(e.position);
    const int axis = vertical ? 1 : 0;
    const float len = e.node->rect.Size()[axis];
    if (len <= 0.0f) return;
    // Measured in the widget's own frame: 50 pixels along a 200 pixel track is 0.25, which gives
    // 2.5 in a range of 0 to 10.
    const float t = Math::Clamp01((local[axis] - e.node->rect.min[axis]) / len);
    SetValueAndNotify(minValue + (maxValue - minValue) * t);
}

void Slider::OnPointerDown(const PointerEvent& e) {
    Selectable::OnPointerDown(e);
    FromPointer(e);
}

void Slider::OnDrag(const PointerEvent& e) { FromPointer(e); }

void Slider::DrawUi(UiPainter& painter, const UiNode& node) {
    if (!drawSelf) return;
    UiRect r = node.rect;
    painter.Quad(node, r, backgroundColor);
    const int axis = vertical ? 1 : 0;
    const float t = NormalizedValue();
    UiRect fill = r;
    fill.max[axis] = r.min[axis] + r.Size()[axis] * t;
    if (t > 0.0f) painter.Quad(node, fill, fillColor);
    if (handleSize > 0.0f) {
        const float h = handleSize * node.canvasScale * 0.5f;
        Vec2 c = r.Center();
        // The handle is centred on the fill's end, so it overhangs the track at both extremes.
        c[axis] = fill.max[axis];
        painter.Quad(node, UiRect{c - Vec2(h), c + Vec2(h)}, handleColor);
    }
}

}  // namespace Engine

/*
 * A click flips the state before anyone is told, so handlers that read isOn see the new value.
 * Scene calls receive it as the number 1 or 0.
 */
#include "engine/ui/Toggle.h"

#include "engine/ui/UiNode.h"
#include "engine/ui/UiPainter.h"

namespace Engine {

void Toggle::OnPointerClick(const PointerEvent&) {
    if (!CanAct()) return;
    isOn = !isOn;
    onValueChanged.Invoke(isOn);
    float v = isOn ? 1.0f : 0.0f;
    InvokeUiCalls(onValueChangedCalls, GetGameObject(), &v, "Toggle change");
}

void Toggle::DrawUi(UiPainter& painter, const UiNode& node) {
    if (!drawSelf) return;
    painter.Quad(node, node.rect, backgroundColor);
    if (isOn) {
        // A fifth off every side: a 100 by 50 box gets a 60 by 30 mark.
        const Vec2 inset = node.rect.Size() * 0.2f;
        painter.Quad(node, UiRect{node.rect.min + inset, node.rect.max - inset}, checkColor);
    }
}

}  // namespace Engine

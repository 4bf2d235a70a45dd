/*
 * Tracks the one finger holding a control, with -1 for none, and derives the button state and the
 * look from it.
 */
#include "engine/ui/TouchControl.h"

#include "engine/input/Input.h"
#include "engine/ui/UiNode.h"
#include "engine/ui/UiPainter.h"

namespace Engine {

const std::string& TouchControl::ControlName() const { return controlName.empty() ? Name() : controlName; }

bool TouchControl::IsShown(const Input& input) const { return IsActiveAndEnabled() && input.IsVisible(ControlName()); }

void TouchControl::FingerDown(int fingerId, Vec2, const UiNode&) { finger = fingerId; }
void TouchControl::FingerUp() { finger = -1; }

void TouchControl::Report(std::map<std::string, bool>& buttons, std::map<std::string, float>&) const {
    bool& held = buttons[ControlName()];
    // Merged with what is already there, so a released control cannot cancel another of the same
    // name; an idle one still leaves a false entry.
    held = held || IsHeld();
}

void TouchControl::DrawUi(UiPainter& painter, const UiNode& node) {
    const bool held = IsHeld();
    // Without a pressed sprite, the normal one stays and just the colour changes.
    const std::string& sprite = held && !pressedSprite.empty() ? pressedSprite : normalSprite;
    painter.Quad(node, node.rect, held ? pressedColor : normalColor, sprite);
}

}  // namespace Engine

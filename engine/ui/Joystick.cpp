/*
 * Turns one finger into two axis values. As a stick, each press or move recomputes the value from
 * the finger's offset; as a pad, moves add up until Report hands them over. Both modes share the
 * held state of the base class, and lifting the finger clears everything.
 */
#include "engine/ui/Joystick.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/UiNode.h"
#include "engine/ui/UiPainter.h"

namespace Engine {

float Joystick::RadiusPixels(const UiNode& node) const {
    if (radius > 0.0f) return radius * node.canvasScale;
    const Vec2 s = node.rect.Size() * Vec2(std::fabs(node.scale.x), std::fabs(node.scale.y));
    // At least one pixel, because FromPosition divides by this and a widget can be laid out with
    // no size.
    return std::max(1.0f, std::min(s.x, s.y) * 0.5f);
}

void Joystick::FromPosition(Vec2 position, const UiNode& node) {
    const float r = RadiusPixels(node);
    Vec2 d = (position - center) / r;
    const float len = glm::length(d);
    if (len > 1.0f) d /= len;
    const float dz = Math::Clamp01(deadZone);
    if (len < dz) d = Vec2(0.0f);
    else if (dz > 0.0f) d *= (std::min(len, 1.0f) - dz) / ((1.0f - dz) * std::min(len, 1.0f));
    value = d;
}

void Joystick::FingerDown(int fingerId, Vec2 position, const UiNode& node) {
    TouchControl::FingerDown(fingerId, position, node);
    center = dynamicCenter ? position : node.ToScreen(node.rect.Center());
    padDelta = Vec2(0.0f);
    if (!pad) FromPosition(position, node);
}

void Joystick::FingerMove(Vec2 position, Vec2 delta, const UiNode& node) {
    if (pad) {
        // Per canvas unit, so a swipe turns the view as much on any screen.
        if (padReported) {
            // The first move after a report starts a new sum; clearing here lets Report stay
            // const.
            padDelta = Vec2(0.0f);
            padReported = false;
        }
        padDelta += delta / std::max(0.0001f, node.canvasScale);
    } else {
        FromPosition(position, node);
    }
}

void Joystick::FingerUp() {
    TouchControl::FingerUp();
    value = Vec2(0.0f);
    padDelta = Vec2(0.0f);
}

void Joystick::Report(std::map<std::string, bool>& buttons, std::map<std::string, float>& axes) const {
    TouchControl::Report(buttons, axes);
    Vec2 v = value;
    if (pad) {
        // Movement counts once: further reports give zero until the finger moves again.
        v = padReported ? Vec2(0.0f) : padDelta * padScale;
        padReported = true;
    }
    auto put = [&](const std::string& name, float x) {
        if (name.empty()) return;
        float& slot = axes[name];
        // The stronger deflection wins when several controls feed the same axis.
        if (std::fabs(x) > std::fabs(slot)) slot = x;
    };
    put(horizontalAxis, v.x);
    put(verticalAxis, v.y);
}

void Joystick::DrawUi(UiPainter& painter, const UiNode& node) {
    TouchControl::DrawUi(painter, node);
    if (pad) return;
    const float r = RadiusPixels(node);
    const Vec2 c = IsHeld() ? center : node.ToScreen(node.rect.Center());
    const Vec2 knob = c + value * r;
    const float kr = r * 0.4f;
    if (!knobSprite.empty()) {
        UiNode k = node;
        k.rect = UiRect{knob - Vec2(kr), knob + Vec2(kr)};
        k.pivotPoint = knob;
        // The knob is drawn upright and unscaled, whatever the widget's own turn and scale.
        k.rotation = 0.0f;
        k.scale = Vec2(1.0f);
        painter.Quad(k, k.rect, knobColor, knobSprite);
    } else {
        painter.Circle(knob, kr, knobColor);
    }
}

}  // namespace Engine

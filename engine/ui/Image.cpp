/*
 * Draws the whole picture, or the filled part of it by cutting the rectangle and the texture
 * fractions alike, so a bar is revealed rather than squashed.
 */
#include "engine/ui/Image.h"

#include <cmath>

#include "engine/ui/UiPainter.h"

namespace Engine {

void Image::SetFillAmount(float value) { fillAmount = std::isfinite(value) ? Math::Clamp01(value) : 0.0f; }

void Image::DrawUi(UiPainter& painter, const UiNode& node) {
    UiRect r = node.rect;
    Vec2 uv0(0.0f), uv1(1.0f);
    if (filled) {
        // Clamped again because fillAmount is public and can bypass the setter.
        const float f = Math::Clamp01(fillAmount);
        if (f <= 0.0f) return;
        const int axis = fillVertical ? 1 : 0;
        const float len = r.Size()[axis];
        if (fillReversed) {
            r.min[axis] = r.max[axis] - len * f;
            uv0[axis] = 1.0f - f;
        } else {
            // At 0.25, a 200 pixel wide image draws its first 50 pixels with the first quarter of
            // the sprite.
            r.max[axis] = r.min[axis] + len * f;
            uv1[axis] = f;
        }
    }
    painter.Quad(node, r, color, sprite, uv0, uv1);
}

}  // namespace Engine

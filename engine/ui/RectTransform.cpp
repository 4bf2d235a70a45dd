#include "engine/ui/RectTransform.h"

namespace Engine {

UiRect RectTransform::Layout(const UiRect& parent, float scale) const {
    const Vec2 parentSize = parent.Size();
    const Vec2 aMin = parent.min + parentSize * anchorMin;
    const Vec2 aMax = parent.min + parentSize * anchorMax;
    const Vec2 size = (aMax - aMin) + sizeDelta * scale;
    // The anchor reference point is where the pivot would sit with no offset.
    const Vec2 reference = aMin + (aMax - aMin) * pivot;
    const Vec2 pivotPos = reference + anchoredPosition * scale;
    UiRect r;
    r.min = pivotPos - size * pivot;
    r.max = r.min + size;
    return r;
}

}  // namespace Engine

#pragma once
// Where a widget sits inside its parent's rectangle (or the canvas's, for a top widget): anchors are fractions of
// the parent, the pivot a fraction of the widget; position and size are in canvas units, which the canvas scales
// to pixels for the screen's density. A widget object without one fills its parent.
#include "engine/core/Component.h"
#include "engine/ui/UiRect.h"

namespace Engine {

class RectTransform : public Component {
public:
    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 anchoredPosition{0.0f};  // pivot's offset from the anchor point
    Vec2 sizeDelta{100.0f, 100.0f};  // size beyond the anchors' span

    // The widget's rectangle for a parent rectangle, with `scale` pixels per canvas unit.
    UiRect Layout(const UiRect& parent, float scale) const;
    Vec2 PivotPoint(const UiRect& laidOut) const { return laidOut.min + laidOut.Size() * pivot; }
};

}  // namespace Engine

#pragma once
// A picture or a plain coloured rectangle. Turned about the screen axis and scaled by its object's local
// rotation (z) and scale; a filled image shows only `fillAmount` of itself (bars).
#include <string>

#include "engine/ui/Graphic.h"

namespace Engine {

class Image : public Graphic {
public:
    std::string sprite;  // sprite id; empty: plain colour
    bool filled = false;
    float fillAmount = 1.0f;
    bool fillVertical = false;   // fills upwards instead of rightwards
    bool fillReversed = false;   // from the right (or top) edge

    const std::string& Sprite() const { return sprite; }
    void SetSprite(const std::string& value) { sprite = value; }
    float FillAmount() const { return fillAmount; }
    void SetFillAmount(float value);

    void DrawUi(UiPainter& painter, const UiNode& node) override;
};

}  // namespace Engine

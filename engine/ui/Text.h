#pragma once
// A text label. Texts in any script the font covers; the glyphs are gathered from the texts the labels show.
#include <string>

#include "engine/ui/Graphic.h"

namespace Engine {

class Text : public Graphic {
public:
    std::string text;
    float fontSize = 24.0f;  // canvas units
    int alignment = 1;       // 0 left, 1 centre, 2 right
    int verticalAlignment = 1;  // 0 bottom, 1 middle, 2 top
    bool wrap = false;

    const std::string& GetText() const { return text; }
    void SetText(const std::string& value);

    Text() { raycastTarget = false; }
    void Awake() override;
    void DrawUi(UiPainter& painter, const UiNode& node) override;
};

}  // namespace Engine

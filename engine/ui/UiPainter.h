#pragma once
// Draws widget shapes into a Dear ImGui draw list. Takes our screen convention (pixels, origin bottom-left, y up)
// and flips to the draw list's top-left origin.
#include <string>

#include "engine/core/Math.h"
#include "engine/ui/UiNode.h"

struct ImDrawList;
struct ImFont;

namespace Engine {

class UiSpriteTable;
struct UiSprite;

class UiPainter {
public:
    UiPainter(ImDrawList& list, ImFont* font, float screenHeight, UiSpriteTable* sprites);

    // A rectangle given in the node's own frame, turned and scaled with the node; uv0/uv1 are fractions of the
    // sprite (0,0 bottom-left), so a partly filled bar shows the matching part of its picture.
    void Quad(const UiNode& node, const UiRect& local, Vec4 colour, const std::string& spriteId = {},
              Vec2 uv0 = Vec2(0.0f), Vec2 uv1 = Vec2(1.0f));
    // The same with a sprite given directly (a render target's texture).
    void Quad(const UiNode& node, const UiRect& local, Vec4 colour, const UiSprite& sprite, Vec2 uv0, Vec2 uv1);
    void Circle(Vec2 center, float radius, Vec4 colour, bool filled = true);
    // hAlign/vAlign: 0 start (left/bottom), 1 centre, 2 end (right/top); wraps at the area's width when asked.
    void Text(const UiRect& area, const std::string& text, float pixelSize, Vec4 colour, int hAlign, int vAlign,
              bool wrap = false);
    Vec2 MeasureText(const std::string& text, float pixelSize, float wrapWidth = 0.0f) const;

    ImDrawList& List() { return list; }
    float ScreenHeight() const { return screenHeight; }
    // Colour multiplier applied to everything drawn (pressed widgets look darker).
    void SetTint(Vec4 tint) { this->tint = tint; }

private:
    unsigned Colour(Vec4 c) const;
    ImDrawList& list;
    ImFont* font;
    float screenHeight;
    UiSpriteTable* sprites;
    Vec4 tint{1.0f};
};

}  // namespace Engine

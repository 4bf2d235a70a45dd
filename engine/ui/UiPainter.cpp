/*
 * Converts widget shapes from y-up screen coordinates to the draw list's y-down ones and appends
 * them to that list. Every shape takes its colour through Colour, which applies the current tint,
 * and is dropped when the result is fully transparent. Only quads follow a node's rotation and
 * scale; circles and text are placed straight in screen pixels.
 */
#include "engine/ui/UiPainter.h"

#include <algorithm>
#include <cmath>

#include <imgui.h>

#include "engine/ui/UiSpriteTable.h"

namespace Engine {

UiPainter::UiPainter(ImDrawList& list, ImFont* font, float screenHeight, UiSpriteTable* sprites)
    : list(list), font(font), screenHeight(screenHeight), sprites(sprites) {}

// Non-finite channels become 0 and the rest are clamped before scaling to bytes, so 0.5 gives
// 127.5 and rounds to 128.
unsigned UiPainter::Colour(Vec4 c) const {
    c *= tint;
    auto b = [](float v) { return static_cast<unsigned>(std::lround(std::clamp(std::isfinite(v) ? v : 0.0f, 0.0f, 1.0f) * 255.0f)); };
    return IM_COL32(b(c.r), b(c.g), b(c.b), b(c.a));
}

void UiPainter::Quad(const UiNode& node, const UiRect& local, Vec4 colour, const std::string& spriteId, Vec2 uv0, Vec2 uv1) {
    // An empty id, an id that is not found or a missing table all lead to a default UiSprite.
    const UiSprite* sprite = sprites && !spriteId.empty() ? sprites->Find(spriteId) : nullptr;
    Quad(node, local, colour, sprite ? *sprite : UiSprite{}, uv0, uv1);
}

void UiPainter::Quad(const UiNode& node, const UiRect& local, Vec4 colour, const UiSprite& sprite, Vec2 uv0, Vec2 uv1) {
    const unsigned col = Colour(colour);
    if ((col & IM_COL32_A_MASK) == 0) return;
    auto flip = [&](Vec2 p) {
        Vec2 s = node.ToScreen(p);
        return ImVec2(s.x, screenHeight - s.y);
    };
    const ImVec2 bl = flip(local.min), br = flip(Vec2(local.max.x, local.min.y)), tr = flip(local.max),
                 tl = flip(Vec2(local.min.x, local.max.y));
    if (sprite.texture) {
        // Sprite uvs run top-left to bottom-right; ours run bottom-left to top-right.
        auto uv = [&](float u, float v) {
            // Swaps the vertical direction: v = 0 picks uv1.y, the sprite's bottom, and v = 1
            // picks uv0.y, its top.
            return ImVec2(sprite.uv0.x + (sprite.uv1.x - sprite.uv0.x) * u, sprite.uv1.y + (sprite.uv0.y - sprite.uv1.y) * v);
        };
        list.AddImageQuad(reinterpret_cast<ImTextureID>(static_cast<intptr_t>(sprite.texture)), tl, tr, br, bl,
                          uv(uv0.x, uv1.y), uv(uv1.x, uv1.y), uv(uv1.x, uv0.y), uv(uv0.x, uv0.y), col);
    } else {
        list.AddQuadFilled(tl, tr, br, bl, col);
    }
}

void UiPainter::Circle(Vec2 center, float radius, Vec4 colour, bool filled) {
    const unsigned col = Colour(colour);
    if ((col & IM_COL32_A_MASK) == 0 || radius <= 0.0f) return;
    const ImVec2 c(center.x, screenHeight - center.y);
    // The outline is 8% of the radius but at least one pixel: radius 50 gives 4.
    if (filled) list.AddCircleFilled(c, radius, col, 0);
    else list.AddCircle(c, radius, col, 0, std::max(1.0f, radius * 0.08f));
}

Vec2 UiPainter::MeasureText(const std::string& text, float pixelSize, float wrapWidth) const {
    // Empty text still counts as one line high, with no width.
    if (!font || text.empty()) return Vec2(0.0f, pixelSize);
    ImVec2 s = font->CalcTextSizeA(pixelSize, 1e9f, wrapWidth, text.data(), text.data() + text.size());
    return Vec2(s.x, s.y);
}

void UiPainter::Text(const UiRect& area, const std::string& text, float pixelSize, Vec4 colour, int hAlign, int vAlign,
                     bool wrap) {
    const unsigned col = Colour(colour);
    // Written as a negated comparison so that a NaN size is rejected too.
    if (!font || text.empty() || (col & IM_COL32_A_MASK) == 0 || !(pixelSize > 0.5f)) return;
    const float wrapWidth = wrap ? std::max(1.0f, area.Size().x) : 0.0f;
    const Vec2 size = MeasureText(text, pixelSize, wrapWidth);
    // yTop is the top of the text block in y-up pixels. Text 20 high centred in an area from 0 to
    // 100 gets 50 + 10 = 60, which is 540 from the top of a 600 pixel screen.
    float x = area.min.x, yTop = area.max.y;
    if (hAlign == 1) x = area.Center().x - size.x * 0.5f;
    else if (hAlign == 2) x = area.max.x - size.x;
    if (vAlign == 1) yTop = area.Center().y + size.y * 0.5f;
    else if (vAlign == 0) yTop = area.min.y + size.y;
    // Whole pixel positions keep the glyphs from blurring.
    list.AddText(font, pixelSize, ImVec2(std::floor(x), std::floor(screenHeight - yTop)), col, text.data(),
                 text.data() + text.size(), wrapWidth);
}

}  // namespace Engine

/*
 * Keeps a list of rising messages, oldest first. Add makes room at the spawn point and appends,
 * Update ages and lifts each item and then drops those whose stay is over, and DrawUi places what
 * is left by its lift and alpha.
 */
#include "engine/ui/FloatingText.h"

#include <algorithm>
#include <cmath>

#include "engine/core/World.h"
#include "engine/ui/UiNode.h"
#include "engine/ui/UiPainter.h"
#include "engine/ui/UiSystem.h"

namespace Engine {

void FloatingText::Add(const std::string& text, const Vec4& colour, float stayTime) {
    // One line is the font size plus a tenth: 28 units give 30.8, so older messages end up at
    // lifts of at least 30.8, 61.6 and so on.
    const float line = fontSize * 1.1f;
    // Push up whatever still sits within a line of the spawn point, nearest first.
    float floor = line;
    for (auto it = items.rbegin(); it != items.rend(); ++it) {
        if (it->lift < floor) it->lift = floor;
        floor = it->lift + line;
    }
    Item item;
    item.text = text;
    item.colour = colour;
    // A zero, negative or non-finite stay falls back to the default.
    item.stay = std::isfinite(stayTime) && stayTime > 0.0f ? stayTime : defaultStay;
    items.push_back(std::move(item));
    if (UiSystem* ui = GetWorld().GetSystem<UiSystem>()) ui->NoteText(text);
}

float FloatingText::Fade(const Item& item) const {
    const float left = item.stay - item.age;
    // Without a fade time the item stays opaque until its end, which also avoids dividing by zero.
    if (fadeTime <= 0.0f) return left > 0.0f ? 1.0f : 0.0f;
    return Math::Clamp01(left / fadeTime);
}

void FloatingText::Update() {
    const Time& t = GetWorld().GetTime();
    const float dt = unscaledTime ? t.UnscaledDeltaTime() : t.DeltaTime();
    for (Item& item : items) {
        item.age += dt;
        item.lift += driftSpeed * dt;
    }
    std::erase_if(items, [](const Item& i) { return i.age >= i.stay; });
}

void FloatingText::DrawUi(UiPainter& painter, const UiNode& node) {
    const Vec2 origin = node.ToScreen(node.rect.Center());
    const float size = fontSize * node.canvasScale;
    for (const Item& item : items) {
        Vec4 c = item.colour * color;
        c.a *= Fade(item);
        const Vec2 at = origin + Vec2(0.0f, item.lift * node.canvasScale);
        // The box is just two pixels wide, since the text is centred on it.
        painter.Text(UiRect{at - Vec2(1.0f, size * 0.5f), at + Vec2(1.0f, size * 0.5f)}, item.text, size, c, 1, 1);
    }
}

}  // namespace Engine

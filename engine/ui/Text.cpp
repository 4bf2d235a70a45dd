#include "engine/ui/Text.h"

#include "engine/core/World.h"
#include "engine/ui/UiPainter.h"
#include "engine/ui/UiSystem.h"

namespace Engine {

void Text::SetText(const std::string& value) {
    if (value == text) return;
    text = value;
    if (UiSystem* ui = GetWorld().GetSystem<UiSystem>()) ui->NoteText(text);
}

void Text::Awake() {
    if (UiSystem* ui = GetWorld().GetSystem<UiSystem>()) ui->NoteText(text);
}

void Text::DrawUi(UiPainter& painter, const UiNode& node) {
    UiRect area = node.rect;
    // Scale moves the text with its widget; the glyphs grow with the larger of the two factors.
    const float s = std::max(std::fabs(node.scale.x), std::fabs(node.scale.y));
    const Vec2 c = node.ToScreen(area.Center());
    const Vec2 half = area.Size() * 0.5f * Vec2(std::fabs(node.scale.x), std::fabs(node.scale.y));
    area.min = c - half;
    area.max = c + half;
    painter.Text(area, text, fontSize * node.canvasScale * s, color, alignment, verticalAlignment, wrap);
}

}  // namespace Engine

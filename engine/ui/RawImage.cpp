#include "engine/ui/RawImage.h"

#include "engine/render/Camera.h"
#include "engine/ui/UiNode.h"
#include "engine/ui/UiPainter.h"
#include "engine/ui/UiSpriteTable.h"

namespace Engine {

void RawImage::DrawUi(UiPainter& painter, const UiNode& node) {
    const Vec2 uv0(uvRect.x, uvRect.y), uv1(uvRect.x + uvRect.z, uvRect.y + uvRect.w);
    if (Camera* cam = camera.Get()) {
        const unsigned texture = cam->TargetTexture();
        if (!texture) return;  // nothing rendered yet (or headless)
        // A render target's rows start at the bottom, which is how our fractions count too.
        UiSprite target;
        target.texture = texture;
        target.uv0 = Vec2(0.0f, 1.0f);
        target.uv1 = Vec2(1.0f, 0.0f);
        painter.Quad(node, node.rect, color, target, uv0, uv1);
        return;
    }
    painter.Quad(node, node.rect, color, sprite, uv0, uv1);
}

}  // namespace Engine

#include "engine/ui/Canvas.h"

#include <cmath>

#include "engine/core/World.h"
#include "engine/ui/UiSystem.h"

namespace Engine {

float Canvas::ScaleFor(int width, int height, float density) const {
    float s = std::isfinite(scaleFactor) && scaleFactor > 0.0f ? scaleFactor : 1.0f;
    if (referenceResolution.x > 0.0f && referenceResolution.y > 0.0f && width > 0 && height > 0) {
        const float m = Math::Clamp01(matchWidthOrHeight);
        // Blend in log space so that a width match and a height match average sensibly.
        const float lw = std::log2(static_cast<float>(width) / referenceResolution.x);
        const float lh = std::log2(static_cast<float>(height) / referenceResolution.y);
        return s * std::exp2(lw + (lh - lw) * m);
    }
    if (referenceDpi > 0.0f && density > 0.0f) {
        // Some callers give the density as a factor of 160 dpi rather than in dpi; no screen has under 20 dpi.
        const float dpi = density < 20.0f ? density * 160.0f : density;
        return s * dpi / referenceDpi;
    }
    return s;
}

void Canvas::Update() {
    if (UiSystem* ui = GetWorld().GetSystem<UiSystem>()) ui->ProcessInput(GetWorld());
}

void Canvas::OnEnable() {
    if (UiSystem* ui = GetWorld().GetSystem<UiSystem>()) ui->AddCanvas(*this);
}

void Canvas::OnDisable() {
    if (UiSystem* ui = GetWorld().GetSystem<UiSystem>()) ui->RemoveCanvas(*this);
}

}  // namespace Engine

/*
 * Tints the renderers of a body by blending each one's remembered colour towards char and flame on
 * every frame. SetMesh records the colours and restarts the burn timer; RemoveMesh and OnDisable
 * put them back. Disabling keeps the parts and the timer, so the fire resumes as charred as it
 * was.
 */
#include "game/gui/MeshFlames.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/MeshRenderer.h"

namespace App::Particles {

void MeshFlames::SetMesh(Engine::GameObject* mesh) {
    // Must come before the colours are read: when the same body is set again, its current flame
    // tint would otherwise be recorded as its own colour.
    RemoveMesh();
    if (!mesh) return;
    for (Engine::MeshRenderer* r : mesh->GetComponentsInChildren<Engine::MeshRenderer>(true))
        parts.push_back({Engine::Ref<Engine::MeshRenderer>(r), r->Color()});
    burning = 0.0f;
}

void MeshFlames::RemoveMesh() {
    Restore();
    parts.clear();
}

void MeshFlames::Restore() {
    for (Part& p : parts)
        if (Engine::MeshRenderer* r = p.renderer.Get()) r->SetColor(p.own);
}

void MeshFlames::OnDisable() { Restore(); }

void MeshFlames::Update() {
    if (parts.empty()) return;
    const Engine::Time& time = GetWorld().GetTime();
    burning += time.DeltaTime();
    // After 4.5 s of the default 9 the value is 0.5. A duration of 0 or less means fully charred
    // at once and avoids the division.
    const float charred = charDuration > 0.0f ? Engine::Math::Clamp(burning / charDuration, 0.0f, 1.0f) : 1.0f;
    const float t = time.Now();
    for (size_t i = 0; i < parts.size(); ++i) {
        Engine::MeshRenderer* r = parts[i].renderer.Get();
        if (!r) continue;
        // Each part flickers out of step with its neighbours, so the fire seems to run over the body.
        const float phase = static_cast<float>(i) * 1.7f;
        // The two waves add at most 0.3 either way, so the flame's share stays between 0.15 and
        // 0.75.
        const float flicker = 0.45f + 0.2f * std::sin(t * 19.0f + phase) + 0.1f * std::sin(t * 41.0f + phase * 2.3f);
        // Even at full char 15 percent of the part's own colour remains in the body colour.
        const Engine::Vec4 body = glm::mix(parts[i].own, charColor, charred * 0.85f);
        Engine::Vec4 c = glm::mix(body, flameColor, Engine::Math::Clamp(flicker, 0.0f, 1.0f));
        // Blending would also mix the alpha, so the part's own transparency is put back.
        c.a = parts[i].own.a;
        r->SetColor(c);
    }
}

}  // namespace App::Particles

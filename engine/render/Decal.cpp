/*
 * Ages a decal and derives its opacity from that age, while the RenderScene list follows its
 * enabled state.
 */
#include "engine/render/Decal.h"

#include <algorithm>

#include "engine/core/World.h"
#include "engine/render/RenderScene.h"

namespace Engine {

void Decal::Ignite() {
    ignited = true;
    age = 0.0f;
}

float Decal::Opacity() const {
    if (!IsVisible()) return 0.0f;
    float a = 1.0f;
    if (waitForIgnition && fadeTime > 0.0f) a = std::min(a, age / fadeTime);
    // With lifetime 10 and fadeTime 2, age 9 gives 0.5. The smaller of both fades wins.
    if (lifetime > 0.0f && fadeTime > 0.0f) a = std::min(a, (lifetime - age) / fadeTime);
    return std::clamp(a, 0.0f, 1.0f);
}

int Decal::IgniteInChildren(GameObject& root) {
    int count = 0;
    for (Decal* d : root.GetComponentsInChildren<Decal>(true)) {
        if (!d->waitForIgnition) continue;
        d->Ignite();
        ++count;
    }
    return count;
}

void Decal::OnEnable() { GetWorld().Slot<RenderScene>().decals.Add(*this); }
void Decal::OnDisable() { GetWorld().Slot<RenderScene>().decals.Remove(*this); }

void Decal::Update() {
    // An unlit decal does not age, so its lifetime counts from ignition.
    if (!IsVisible()) return;
    age += GetWorld().GetTime().DeltaTime();
    if (lifetime > 0.0f && age >= lifetime) SetEnabled(false);
}

}  // namespace Engine

/*
 * Registers lights with the world's RenderScene while they are enabled and picks the strongest
 * directional one.
 */
#include "engine/render/Light.h"

#include "engine/core/World.h"
#include "engine/render/RenderScene.h"

namespace Engine {

Light* Light::Sun(World& world) {
    Light* best = nullptr;
    world.Slot<RenderScene>().lights.ForEach([&](Light& l) {
        // On equal intensity the light visited first stays.
        if (l.IsDirectional() && (!best || l.intensity > best->intensity)) best = &l;
    });
    return best;
}

void Light::OnEnable() { GetWorld().Slot<RenderScene>().lights.Add(*this); }
void Light::OnDisable() { GetWorld().Slot<RenderScene>().lights.Remove(*this); }

}  // namespace Engine

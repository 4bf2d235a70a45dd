/*
 * Hands out a world's store only while it is open, and null otherwise.
 */
#include "engine/store/StoreSystem.h"

#include "engine/core/World.h"

namespace Engine {

KeyValueStore* StoreSystem::Of(World& world) {
    StoreSystem* s = world.GetSystem<StoreSystem>();
    return s && s->Store().IsOpen() ? &s->Store() : nullptr;
}

}  // namespace Engine

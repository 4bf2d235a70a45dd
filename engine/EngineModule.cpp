/*
 * Calls the per-module hooks in a fixed order, first to register types, then to put systems into a
 * world.
 */
#include "engine/EngineModule.h"

#include "engine/core/World.h"
#include "engine/data/AssetDatabase.h"
#include "engine/data/SceneManager.h"

namespace Engine {

void RegisterEngineTypes() {
    RegisterCoreTypes();
    RegisterPhysicsTypes();
    RegisterNavigationTypes();
    RegisterAnimationTypes();
    RegisterRenderTypes();
    RegisterUiTypes();
    RegisterAudioTypes();
}

void InstallEngineSystems(World& world, const EngineOptions& options) {
    // These two go in before the module hooks, so a hook can already look them up in the world.
    world.GetOrAddSystem<AssetDatabase>();
    world.GetOrAddSystem<SceneManager>();
    InstallPhysics(world, options);
    InstallNavigation(world, options);
    InstallAnimation(world, options);
    InstallRender(world, options);
    InstallUi(world, options);
    InstallAudio(world, options);
}

}  // namespace Engine

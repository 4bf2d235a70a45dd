#pragma once
// Wiring of the engine's modules: their component types and their systems in a world.
namespace Engine {

class World;

struct EngineOptions {
    bool headless = true;  // no window, no GL, no audio device
};

// Registers every engine component and data-asset type (idempotent).
void RegisterEngineTypes();
// Adds the engine's systems (asset database, scene manager, physics, navigation, animation, rendering, widgets,
// audio) to a world.
void InstallEngineSystems(World& world, const EngineOptions& options);

// Per-module hooks, each defined in its module's folder.
void RegisterCoreTypes();
void RegisterPhysicsTypes();
void RegisterNavigationTypes();
void RegisterAnimationTypes();
void RegisterRenderTypes();
void RegisterUiTypes();
void RegisterAudioTypes();
void InstallPhysics(World& world, const EngineOptions& options);
void InstallNavigation(World& world, const EngineOptions& options);
void InstallAnimation(World& world, const EngineOptions& options);
void InstallRender(World& world, const EngineOptions& options);
void InstallUi(World& world, const EngineOptions& options);
void InstallAudio(World& world, const EngineOptions& options);

}  // namespace Engine

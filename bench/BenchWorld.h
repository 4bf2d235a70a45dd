#pragma once
// The headless world the benchmarks start from: the engine's and the game's types registered, the project's
// layers and collision matrix applied, the engine's systems installed without a window, the world made current.
// With `quiet` the log stays off stderr, so that a scene's lines do not break up the figures.
#include <memory>
#include <string>

#include "engine/EngineModule.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/data/AssetDatabase.h"
#include "engine/data/ProjectSettings.h"
#include "engine/data/SceneManager.h"
#include "game/GameModule.h"

namespace Bench {

inline std::unique_ptr<Engine::World> MakeWorld(bool quiet = true) {
    if (quiet) Engine::Log::SetEchoToStderr(false);
    Engine::RegisterEngineTypes();
    App::RegisterGameTypes();
    auto world = std::make_unique<Engine::World>();
    Engine::ProjectSettings settings;
    settings.Load(Engine::AssetDatabase::DefaultRoot() + "/project.json");
    settings.ApplyTo(*world);
    Engine::InstallEngineSystems(*world, Engine::EngineOptions{true});
    world->MakeCurrent();
    return world;
}

// The city as the game loads it.
inline std::unique_ptr<Engine::World> MakeCityWorld(bool quiet = true) {
    auto world = MakeWorld(quiet);
    world->GetOrAddSystem<Engine::SceneManager>().LoadSceneNow(*world, "SmallCity (Simple)");
    return world;
}

}  // namespace Bench

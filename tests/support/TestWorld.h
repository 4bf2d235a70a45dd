#pragma once
// A headless world set up like the app's: engine types registered, project settings applied, engine systems
// installed. Scenes can be built from inline JSON.
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/EngineModule.h"
#include "engine/core/World.h"
#include "engine/data/AssetDatabase.h"
#include "engine/data/ProjectSettings.h"
#include "engine/data/SceneLoader.h"

namespace TestSupport {

inline std::unique_ptr<Engine::World> MakeWorld(bool installSystems = true) {
    Engine::RegisterEngineTypes();
    auto world = std::make_unique<Engine::World>();
    Engine::ProjectSettings settings;
    settings.Load(Engine::AssetDatabase::DefaultRoot() + "/project.json");
    settings.ApplyTo(*world);
    if (installSystems) Engine::InstallEngineSystems(*world, Engine::EngineOptions{true});
    else world->GetOrAddSystem<Engine::AssetDatabase>();
    return world;
}

// Builds {"objects": [...]} given as text into the world and activates it.
inline int BuildScene(Engine::World& world, const std::string& jsonText, const std::string& file = "inline.json") {
    return Engine::SceneLoader::BuildScene(world, nlohmann::json::parse(jsonText), file);
}

}  // namespace TestSupport

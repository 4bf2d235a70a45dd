/*
 * Asks the world's SceneManager for an asynchronous load: a non-empty name wins over the build
 * index, and with neither an error is logged.
 */
#include "engine/data/LoadSceneOnStart.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/data/SceneManager.h"

namespace Engine {

void LoadSceneOnStart::Start() {
    auto& scenes = GetWorld().GetOrAddSystem<SceneManager>();
    if (!scene.empty()) scenes.LoadSceneAsync(GetWorld(), scene);
    else if (buildIndex >= 0) scenes.LoadSceneAsync(GetWorld(), buildIndex);
    else Log::Error("LoadSceneOnStart on game object with name '" + Name() + "' names no scene.");
}

}  // namespace Engine

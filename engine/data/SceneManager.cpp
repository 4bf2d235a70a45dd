/*
 * Swaps the world's scene for another, either at once or over two frame ends. Both routes read the
 * document through ReadScene before Replace touches the world, so a failed read leaves the current
 * scene standing. A queued load sits in the single `pending` slot: one OnEndOfFrame reads and
 * checks the file, the next one replaces the scene. Build indices are turned into names first,
 * with an empty name standing for an index out of range.
 */
#include "engine/data/SceneManager.h"

#include <cctype>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/data/AssetDatabase.h"
#include "engine/data/JsonFile.h"
#include "engine/data/ProjectSettings.h"
#include "engine/data/SceneLoader.h"

namespace Engine {

std::string SceneManager::SceneNameForIndex(World& world, int buildIndex) {
    auto& settings = world.Slot<ProjectSettings>();
    if (buildIndex < 0 || buildIndex >= static_cast<int>(settings.scenes.size())) return "";
    return settings.scenes[static_cast<size_t>(buildIndex)];
}

std::string SceneManager::BuildSceneName(World& world, const std::string& nameOrIndex) {
    auto& settings = world.Slot<ProjectSettings>();
    // Names are tried before numbers, so a scene named "2" wins over build index 2.
    if (settings.SceneIndex(nameOrIndex) >= 0) return nameOrIndex;
    // Nine digits at most keep std::stoi within an int: 999999999 fits, while 9999999999 would
    // make it throw.
    if (nameOrIndex.empty() || nameOrIndex.size() > 9) return "";
    for (char c : nameOrIndex)
        if (!std::isdigit(static_cast<unsigned char>(c))) return "";
    return SceneNameForIndex(world, std::stoi(nameOrIndex));
}

std::optional<nlohmann::json> SceneManager::ReadScene(World& world, const std::string& name) {
    if (world.Slot<ProjectSettings>().SceneIndex(name) < 0) {
        Log::Error("Scene '" + name + "' couldn't be loaded because it is not in the build.");
        return std::nullopt;
    }
    const std::string path = world.GetOrAddSystem<AssetDatabase>().ScenePath(name);
    std::string error;
    auto doc = JsonFile::Read(path, error);
    if (doc && !SceneLoader::IsSceneDocument(*doc)) {
        error = SceneLoader::NotASceneMessage;
        doc.reset();
    }
    if (!doc) Log::Error("Scene '" + name + "' couldn't be loaded: " + path + ": " + error + ".");
    return doc;
}

// The name is not checked here: one outside the build comes to light in ReadScene at the next
// OnEndOfFrame, which then marks the operation failed.
std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(World& world, const std::string& name) {
    auto op = std::make_shared<AsyncOperation>();
    if (pending) {
        // The newest request wins; the older operation reports failure so its caller does not wait forever.
        pending->op->failed = true;
        pending->op->isDone = true;
    }
    // A new request starts at stage 0, so a document already read for the older one is dropped
    // with it.
    pending = std::make_unique<Pending>();
    pending->name = name;
    pending->op = op;
    return op;
}

// Unlike a bad name, a bad index fails at once: the returned operation is already done, and a load
// that was pending goes on untouched.
std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(World& world, int buildIndex) {
    std::string name = SceneNameForIndex(world, buildIndex);
    if (name.empty()) {
        Log::Error("Scene with build index " + std::to_string(buildIndex) + " couldn't be loaded because it is not in the build.");
        auto op = std::make_shared<AsyncOperation>();
        op->failed = true;
        op->isDone = true;
        return op;
    }
    return LoadSceneAsync(world, name);
}

bool SceneManager::LoadSceneNow(World& world, int buildIndex) {
    std::string name = SceneNameForIndex(world, buildIndex);
    if (name.empty()) {
        Log::Error("Scene with build index " + std::to_string(buildIndex) + " couldn't be loaded because it is not in the build.");
        return false;
    }
    return LoadSceneNow(world, name);
}

bool SceneManager::LoadSceneNow(World& world, const std::string& name) {
    auto doc = ReadScene(world, name);
    if (!doc) return false;
    Replace(world, name, *doc);
    return true;
}

void SceneManager::Replace(World& world, const std::string& name, const nlohmann::json& doc) {
    world.UnloadSceneObjects();
    // Set before the build, so that code run by BuildScene already reads the new scene's name and
    // index; the systems are told last, when the objects exist.
    world.SetSceneName(name, world.Slot<ProjectSettings>().SceneIndex(name));
    SceneLoader::BuildScene(world, doc, world.GetOrAddSystem<AssetDatabase>().ScenePath(name));
    for (EngineSystem* s : world.Systems()) s->OnSceneLoaded(world);
}

void SceneManager::OnEndOfFrame(World& world) {
    if (!pending) return;
    if (pending->stage == 0) {
        pending->doc = ReadScene(world, pending->name);
        if (!pending->doc) {
            pending->op->failed = true;
            pending->op->isDone = true;
            pending.reset();
            return;
        }
        pending->op->progress = 0.5f;
        pending->stage = 1;
        return;
    }
    // Emptying `pending` before Replace lets a callback request another scene during the
    // replacement. Were it still set, that request would mark this operation failed and destroy
    // the document being built from.
    auto p = std::move(pending);
    Replace(world, p->name, *p->doc);
    p->op->progress = 1.0f;
    p->op->isDone = true;
}

}  // namespace Engine

#pragma once
// Scene loading by name or build index. LoadSceneAsync returns an operation whose progress and isDone the
// caller polls once per frame: the file is read at the end of the frame of the request (progress 0.5); at the
// end of the next frame the current scene is replaced (every object that does not survive is destroyed with its
// destruction callbacks, the new one is built and awoken) and the operation is done (progress 1).
// Start calls of the new scene run in the following frame. The time scale is left as it is.
// Only the scenes of the build (ProjectSettings::scenes) load. A scene that is not in the build, cannot be read,
// or is not a scene document (no "objects" array) gives one error line and leaves the current scene as it is.
#include <memory>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/EngineSystem.h"

namespace Engine {

class World;

struct AsyncOperation {
    float progress = 0.0f;
    bool isDone = false;
    bool failed = false;
};

class SceneManager : public EngineSystem {
public:
    int Priority() const override { return 1000; }  // after everything else at the end of the frame

    std::shared_ptr<AsyncOperation> LoadSceneAsync(World& world, const std::string& name);
    std::shared_ptr<AsyncOperation> LoadSceneAsync(World& world, int buildIndex);
    // Replaces the scene at once; false (and one log line) when the scene cannot be loaded.
    bool LoadSceneNow(World& world, const std::string& name);
    bool LoadSceneNow(World& world, int buildIndex);
    bool IsLoading() const { return pending != nullptr; }
    static std::string SceneNameForIndex(World& world, int buildIndex);
    // The build's scene for a name of the build or a build index written in digits; "" for anything else.
    static std::string BuildSceneName(World& world, const std::string& nameOrIndex);

    void OnEndOfFrame(World& world) override;

private:
    static std::optional<nlohmann::json> ReadScene(World& world, const std::string& name);
    void Replace(World& world, const std::string& name, const nlohmann::json& doc);
    struct Pending {
        std::string name;
        std::shared_ptr<AsyncOperation> op;
        std::optional<nlohmann::json> doc;
        int stage = 0;
    };
    std::unique_ptr<Pending> pending;
};

}  // namespace Engine

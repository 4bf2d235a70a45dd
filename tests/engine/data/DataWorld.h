#pragma once
// A headless world that loads scenes from an assets folder of its own (scenes/ and templates/ in a fresh
// temporary directory), with the navigation cache off so that meshes are built from the data, and the scene
// "fuzz" in its build: the way the bad-data files were found.
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <system_error>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/data/AssetDatabase.h"
#include "engine/data/ProjectSettings.h"
#include "engine/data/SceneManager.h"
#include "engine/nav/NavigationSystem.h"
#include "support/TestWorld.h"

namespace DataTests {

inline std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

inline std::filesystem::path BadDataFile(const std::string& name) {
    return std::filesystem::path(GAME_TEST_DATA_DIR) / "bad-data" / name;
}

class DataWorld {
public:
    static constexpr const char* Scene = "fuzz";

    DataWorld() {
        std::string pattern = (std::filesystem::temp_directory_path() / "dataworld-XXXXXX").string();
        std::vector<char> buffer(pattern.begin(), pattern.end());
        buffer.push_back('\0');
        if (mkdtemp(buffer.data())) root = buffer.data();
        std::filesystem::create_directories(root / "scenes");
        std::filesystem::create_directories(root / "templates");
        world = TestSupport::MakeWorld();
        world->GetSystem<Engine::AssetDatabase>()->SetRoot(root.string());
        world->GetSystem<Engine::NavigationSystem>()->SetCacheDirectory("");
        world->Slot<Engine::ProjectSettings>().scenes.push_back(Scene);
    }
    ~DataWorld() {
        world.reset();
        std::error_code ec;
        std::filesystem::remove_all(root, ec);
    }
    DataWorld(const DataWorld&) = delete;
    DataWorld& operator=(const DataWorld&) = delete;

    void Write(const std::string& relative, const std::string& text) const {
        std::ofstream(root / relative, std::ios::binary) << text;
    }
    std::string ScenePath() const { return (root / "scenes" / (std::string(Scene) + ".json")).string(); }
    // Writes the scene file and loads it as the build's scene.
    bool Load(const std::string& sceneText) {
        Write(std::string("scenes/") + Scene + ".json", sceneText);
        return world->GetOrAddSystem<Engine::SceneManager>().LoadSceneNow(*world, Scene);
    }
    void Run(int frames, float dt = 0.02f) {
        for (int i = 0; i < frames; ++i) world->Frame(dt);
    }
    // Every object's place in the world is made of numbers.
    bool AllFinite(std::string* offender = nullptr) const {
        for (Engine::GameObject* r : world->Roots()) {
            bool ok = true;
            r->Walk([&](Engine::GameObject& go) {
                const Engine::Transform& t = go.GetTransform();
                const Engine::Vec3 p = t.Position();
                const Engine::Quat q = t.Rotation();
                const bool finite = std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z) &&
                                    std::isfinite(q.x) && std::isfinite(q.y) && std::isfinite(q.z) && std::isfinite(q.w);
                if (!finite && ok && offender) *offender = go.FullPath();
                ok = ok && finite;
            });
            if (!ok) return false;
        }
        return true;
    }

    std::filesystem::path root;
    std::unique_ptr<Engine::World> world;
};

}  // namespace DataTests

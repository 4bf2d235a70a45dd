/*
 * Gives navigation tests a world whose cache goes to a temporary directory, and builds their scene
 * JSON as strings. MakeWorld passes only the path of a CacheDir on to the navigation system, so
 * the CacheDir has to outlive the world. Floor makes single objects and Scene joins them into one
 * document.
 */
#pragma once
// A headless world whose navigation cache lives in a fresh directory, and the scene pieces the tests share.
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>
#include <system_error>
#include <vector>

#include "engine/core/World.h"
#include "engine/nav/NavigationSystem.h"
#include "support/TestWorld.h"

namespace NavTests {

// Owns the directory: copying is deleted because two owners would both remove it.
class CacheDir {
public:
    CacheDir() {
        std::string pattern = (std::filesystem::temp_directory_path() / "navcache-XXXXXX").string();
        // mkdtemp overwrites the X's in place, so it needs a writable, null-terminated buffer. If
        // it fails, root stays empty.
        std::vector<char> buffer(pattern.begin(), pattern.end());
        buffer.push_back('\0');
        if (mkdtemp(buffer.data())) root = buffer.data();
    }
    ~CacheDir() {
        // The error_code overload keeps a failed removal from throwing out of the destructor.
        std::error_code ec;
        if (!root.empty()) std::filesystem::remove_all(root, ec);
    }
    CacheDir(const CacheDir&) = delete;
    CacheDir& operator=(const CacheDir&) = delete;
    std::string Path() const { return root.string(); }
    std::vector<std::filesystem::path> Files() const {
        std::vector<std::filesystem::path> out;
        for (auto& e : std::filesystem::directory_iterator(root)) out.push_back(e.path());
        return out;
    }

private:
    std::filesystem::path root;
};

inline std::unique_ptr<Engine::World> MakeWorld(const CacheDir& cache) {
    auto world = TestSupport::MakeWorld();
    world->GetSystem<Engine::NavigationSystem>()->SetCacheDirectory(cache.Path());
    return world;
}

inline Engine::NavigationSystem& Nav(Engine::World& world) { return *world.GetSystem<Engine::NavigationSystem>(); }

// A flat walkable box whose top is at y = 0.
inline std::string Floor(const std::string& name, float x, float z, float sx, float sz, int area = 0) {
    return R"({"name": ")" + name + R"(", "position": [)" + std::to_string(x) + ", -0.5, " + std::to_string(z) +
           R"(], "components": [{"type": "NavMeshSource", "size": [)" + std::to_string(sx) + ", 1, " +
           std::to_string(sz) + R"(], "area": )" + std::to_string(area) + "}]}";
}

inline std::string Scene(const std::vector<std::string>& objects) {
    std::string s = R"({"objects": [)";
    // The separator precedes every object but the first; an empty list gives a valid empty array.
    for (size_t i = 0; i < objects.size(); ++i) s += (i ? ", " : "") + objects[i];
    return s + "]}";
}

}  // namespace NavTests

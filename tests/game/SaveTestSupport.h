#pragma once
// A world wired to a real store file in a fresh temporary directory, for tests of anything that saves.
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>
#include <system_error>
#include <vector>

#include "engine/store/KeyValueStore.h"
#include "game/GameModule.h"
#include "game/core/GameStore.h"
#include "support/TestWorld.h"

namespace GameTests {

class TempDir {
public:
    TempDir() {
        std::string pattern = (std::filesystem::temp_directory_path() / "gamesave-XXXXXX").string();
        std::vector<char> buffer(pattern.begin(), pattern.end());
        buffer.push_back('\0');
        if (mkdtemp(buffer.data())) root = buffer.data();
    }
    ~TempDir() {
        std::error_code ec;
        if (!root.empty()) std::filesystem::remove_all(root, ec);
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    std::string File(const std::string& name) const { return (root / name).string(); }

private:
    std::filesystem::path root;
};

struct StoreWorld {
    StoreWorld() : path(dir.File("store.sqlite")) {
        store = std::make_unique<Engine::KeyValueStore>();
        store->Open(path);
        world = TestSupport::MakeWorld();
        App::RegisterGameTypes();
        App::GameStore::Set(*world, store.get());
    }
    ~StoreWorld() {
        world.reset();  // components first: they may still write while they go
        store.reset();
    }
    TempDir dir;
    std::string path;
    std::unique_ptr<Engine::KeyValueStore> store;
    std::unique_ptr<Engine::World> world;
};

}  // namespace GameTests

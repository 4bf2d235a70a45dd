#pragma once
// Small stand-ins for the weapons tests: a part that counts its resets, and a throw-away assets folder for
// fixture templates and data assets.
#include <filesystem>
#include <fstream>
#include <string>

#include "SaveTestSupport.h"
#include "engine/core/Component.h"
#include "engine/core/TypeRegistry.h"
#include "engine/data/Fields.h"
#include "game/spawn/IResetable.h"

namespace GameTests {

class ResetCounter : public Engine::Behaviour, public App::Spawn::IResetable {
public:
    int resets = 0;
    void ResetStates() override { ++resets; }
};

inline void RegisterWeaponTestTypes() {
    auto& r = Engine::TypeRegistry::Instance();
    r.Register<ResetCounter>("ResetCounter").Base<Engine::Behaviour>();
}

// templates/<id>.json and data/<id>.json in a temporary folder that a world's asset database can read.
class AssetFolder {
public:
    AssetFolder() {
        std::filesystem::create_directories(Root() + "/templates");
        std::filesystem::create_directories(Root() + "/data");
    }
    std::string Root() const { return dir.File("assets"); }
    void Template(const std::string& id, const std::string& json) const { Write("templates/" + id + ".json", json); }
    void Data(const std::string& id, const std::string& json) const { Write("data/" + id + ".json", json); }

private:
    void Write(const std::string& relative, const std::string& json) const {
        std::ofstream(Root() + "/" + relative) << json;
    }
    TempDir dir;
};

}  // namespace GameTests

#pragma once
// State of one load (a scene file or a template instance): where we are, for error lines, and the references
// that are resolved once every object of the file exists.
#include <functional>
#include <string>
#include <vector>

namespace Engine {

class GameObject;
class World;
class AssetDatabase;

class LoadContext {
public:
    LoadContext(World& world, AssetDatabase* assets, std::string file) : world(world), assets(assets), file(std::move(file)) {}

    World& world;
    AssetDatabase* assets;
    std::string file;
    std::string objectPath;        // path of the object being read, for error lines
    GameObject* current = nullptr;  // object whose component is being read (references are relative to it)
    GameObject* root = nullptr;     // root of the file's objects (for "/..." absolute paths inside templates)
    int depth = 0;                  // objects above the one being read, counted through enclosing templates
    std::vector<std::string> templateChain;  // templates being instantiated around this load, outermost first
    std::string includedFrom;                // "file: object path" of the outermost object instantiating them

    // Runs after the whole file is built; a resolver that fails logs its own error.
    void Defer(std::function<void()> fixup) { fixups.push_back(std::move(fixup)); }
    void RunFixups();
    // Logs "file: object path: field: message" and counts the error.
    void Error(const std::string& field, const std::string& message);
    int ErrorCount() const { return errors; }
    // Finds an object by a path relative to `from` ("../Hand/RopeOrigin", "Child", "/Root/Child").
    GameObject* ResolvePath(GameObject* from, const std::string& path) const;

private:
    std::vector<std::function<void()>> fixups;
    int errors = 0;
};

}  // namespace Engine

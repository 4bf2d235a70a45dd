#pragma once
// Templates and data assets of one world, read from the assets folder:
//   templates/<id>.json  one object spec (see SceneLoader.h)
//   data/<id>.json       {"type": "RegisteredAssetType", "fields": {...}}
//   scenes/<name>.json   scene documents
// Files are parsed once and cached. Template prototypes are built once, inactive, so that their components can
// be read without instantiating them (no creation callbacks ever run on a prototype).
#include <map>
#include <memory>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/EngineSystem.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/data/TemplateRef.h"

namespace Engine {

class GameObject;
class Transform;
class World;
class Object;

class AssetDatabase : public EngineSystem {
public:
    AssetDatabase();
    // The folder holding scenes/, templates/ and data/. Defaults to $GAME_ASSETS_DIR or the source tree's assets.
    void SetRoot(const std::string& dir) { root = dir; }
    const std::string& Root() const { return root; }
    static std::string DefaultRoot();

    // Ids name files under the assets folder: at most MaxIdLength characters, nothing that climbs out of it.
    static constexpr std::size_t MaxIdLength = 128;
    static bool ValidId(const std::string& id);
    // The id as error lines show it: cut short when it is long.
    static std::string IdForMessage(const std::string& id);

    std::string TemplatePath(const std::string& id) const;
    std::string ScenePath(const std::string& name) const;
    std::string DataPath(const std::string& id) const;
    // The template's spec; nullptr when it cannot be had, and TemplateProblem says why, for the caller's line.
    const nlohmann::json* TemplateJson(const std::string& id);
    std::string TemplateProblem(const std::string& id) const;
    bool HasTemplate(const std::string& id);

    // Instantiates a template at its own pose, or at the given pose, optionally under a parent. Under an inactive
    // parent no creation callbacks run until it is activated. nullptr (and one log line) for an unknown template.
    GameObject* Instantiate(World& world, const std::string& id, Transform* parent = nullptr);
    GameObject* Instantiate(World& world, const std::string& id, const Vec3& position, const Quat& rotation,
                            Transform* parent = nullptr);
    GameObject* Instantiate(World& world, const TemplateRef& ref, const Vec3& position, const Quat& rotation,
                            Transform* parent = nullptr) {
        return Instantiate(world, ref.id, position, rotation, parent);
    }
    // The template's root as an inactive, never-awoken prototype; read its components, never change them.
    GameObject* Prototype(World& world, const std::string& id);

    // A data asset by id, loaded once; nullptr (and one log line) on any problem.
    std::shared_ptr<Object> DataAsset(World& world, const std::string& id, std::string* error = nullptr);
    template <class T>
    std::shared_ptr<T> Data(World& world, const std::string& id) {
        return std::dynamic_pointer_cast<T>(DataAsset(world, id));
    }

    void OnSceneUnloading(World& world) override {}

private:
    GameObject* InstantiateImpl(World& world, const std::string& id, const Vec3* position, const Quat* rotation,
                                Transform* parent);
    std::string root;
    std::map<std::string, std::optional<nlohmann::json>> templates;
    std::map<std::string, std::string> templateErrors;
    std::map<std::string, std::shared_ptr<Object>> dataAssets;
    std::map<std::string, std::string> dataErrors;
    Ref<GameObject> prototypeHolder;
    std::map<std::string, Ref<GameObject>> prototypes;
};

}  // namespace Engine

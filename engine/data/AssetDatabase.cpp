/*
 * Finds templates, scenes and data assets by id under one root folder, parses template and data
 * files on first use and keeps the outcome, failures included, so a bad id costs one attempt and
 * later calls get the stored message. Templates become objects in three ordered steps:
 * SceneLoader::Build makes the inactive tree, RunFixups completes it, and World::ActivateBuilt
 * runs its creation callbacks. Prototypes take the same path but live under an inactive holder
 * object. Data assets are made by the type registry's factory and filled field by field, one
 * shared instance per id.
 */
#include "engine/data/AssetDatabase.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "engine/core/Log.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"
#include "engine/data/DataAsset.h"
#include "engine/data/Fields.h"
#include "engine/data/JsonFile.h"
#include "engine/data/LoadContext.h"
#include "engine/data/SceneLoader.h"

namespace Engine {

using json = nlohmann::json;

AssetDatabase::AssetDatabase() : root(DefaultRoot()) {}

std::string AssetDatabase::DefaultRoot() {
    // The environment variable wins over the folder compiled in through the macro of the same
    // name.
    if (const char* env = std::getenv("GAME_ASSETS_DIR")) return env;
    return GAME_ASSETS_DIR;
}

// A slash inside an id is allowed, so "ui/button" names a file in a subfolder. Any ".." is
// refused, even in the middle of a name such as "a..b".
bool AssetDatabase::ValidId(const std::string& id) {
    // Ids are file names under our own folders: nothing that climbs out of them, nothing a file system refuses.
    if (id.empty() || id.size() > MaxIdLength || id[0] == '/') return false;
    if (id.find("..") != std::string::npos || id.find('\\') != std::string::npos) return false;
    // The cast matters where char is signed: the UTF-8 byte 0xC3 would compare as -61 and be
    // refused as a control character.
    return std::none_of(id.begin(), id.end(), [](char c) { return static_cast<unsigned char>(c) < 0x20; });
}

// Keeps log lines short: an id of 300 characters shows its first 64, then "... (300 characters)".
std::string AssetDatabase::IdForMessage(const std::string& id) {
    return id.size() <= 64 ? id : id.substr(0, 64) + "... (" + std::to_string(id.size()) + " characters)";
}

namespace {
// Anything there: a directory in its place is reported by the reader, not taken for a missing template.
bool IsFile(const std::string& path) {
    // The error_code overload doesn't throw; a check that fails counts as no file.
    std::error_code ec;
    return std::filesystem::exists(path, ec) && !ec;
}
}  // namespace

// The id goes into the path unchecked, so run ValidId before opening the result.
std::string AssetDatabase::TemplatePath(const std::string& id) const { return root + "/templates/" + id + ".json"; }
std::string AssetDatabase::ScenePath(const std::string& name) const { return root + "/scenes/" + name + ".json"; }
std::string AssetDatabase::DataPath(const std::string& id) const { return root + "/data/" + id + ".json"; }

const json* AssetDatabase::TemplateJson(const std::string& id) {
    auto it = templates.find(id);
    if (it == templates.end()) {
        // A problem is reported once by whoever asked for the template, with their context (TemplateProblem).
        std::optional<json> doc;
        std::string error;
        // The order counts: no path is built for the file system until the id has passed ValidId.
        if (!ValidId(id)) error = "'" + IdForMessage(id) + "' is not a valid template id";
        else if (!IsFile(TemplatePath(id))) error = "unknown template '" + id + "'";
        else if (!(doc = JsonFile::Read(TemplatePath(id), error))) error = TemplatePath(id) + ": " + error;
        if (!doc) templateErrors[id] = error;
        // A failure is stored as an empty optional, so the next call returns null without going
        // back to disk.
        it = templates.emplace(id, std::move(doc)).first;
    }
    return it->second ? &*it->second : nullptr;
}

std::string AssetDatabase::TemplateProblem(const std::string& id) const {
    const auto it = templateErrors.find(id);
    return it == templateErrors.end() ? "unknown template '" + IdForMessage(id) + "'" : it->second;
}

// A missing file isn't cached here, so a template added later is still found. A file that exists
// but can't be read is cached as a failure by TemplateJson.
bool AssetDatabase::HasTemplate(const std::string& id) {
    if (templates.count(id)) return templates[id].has_value();
    return ValidId(id) && IsFile(TemplatePath(id)) && TemplateJson(id);
}

// A null position or rotation keeps the one the template gives.
GameObject* AssetDatabase::InstantiateImpl(World& world, const std::string& id, const Vec3* position,
                                           const Quat* rotation, Transform* parent) {
    const json* spec = TemplateJson(id);
    if (!spec) {
        Log::Error("Cannot instantiate template '" + IdForMessage(id) + "': " + TemplateProblem(id) + ".");
        return nullptr;
    }
    LoadContext ctx(world, this, TemplatePath(id));
    ctx.templateChain.push_back(id);
    GameObject* go = SceneLoader::Build(*spec, parent, ctx);
    if (!go) return nullptr;
    ctx.RunFixups();
    // The pose is set before activation, so Awake and OnEnable already see it.
    if (position) go->GetTransform().SetPosition(*position);
    if (rotation) go->GetTransform().SetRotation(*rotation);
    world.ActivateBuilt(*go);
    return go;
}

GameObject* AssetDatabase::Instantiate(World& world, const std::string& id, Transform* parent) {
    return InstantiateImpl(world, id, nullptr, nullptr, parent);
}

GameObject* AssetDatabase::Instantiate(World& world, const std::string& id, const Vec3& position,
                                       const Quat& rotation, Transform* parent) {
    return InstantiateImpl(world, id, &position, &rotation, parent);
}

GameObject* AssetDatabase::Prototype(World& world, const std::string& id) {
    auto it = prototypes.find(id);
    // A reference whose object is gone tests false; the prototype is then built again and its
    // entry replaced below.
    if (it != prototypes.end() && it->second) return it->second.Get();
    if (!prototypeHolder) {
        GameObject* holder = world.CreateObjectDeferred("[Template prototypes]", nullptr, false);
        world.DontDestroyOnLoad(holder);
        world.ActivateBuilt(*holder);
        prototypeHolder.Reset(holder);
    }
    const json* spec = TemplateJson(id);
    // Unlike InstantiateImpl, this logs nothing; the caller can ask TemplateProblem for the
    // reason.
    if (!spec) return nullptr;
    LoadContext ctx(world, this, TemplatePath(id));
    ctx.templateChain.push_back(id);
    GameObject* go = SceneLoader::Build(*spec, &prototypeHolder->GetTransform(), ctx);
    if (!go) return nullptr;
    ctx.RunFixups();
    world.ActivateBuilt(*go);  // under an inactive holder: nothing wakes up
    prototypes[id].Reset(go);
    return go;
}

// Writes to error only when it returns null, so a caller's string keeps its old content on
// success.
std::shared_ptr<Object> AssetDatabase::DataAsset(World& world, const std::string& id, std::string* error) {
    auto it = dataAssets.find(id);
    if (it != dataAssets.end()) {
        if (!it->second && error) *error = dataErrors[id];
        return it->second;
    }
    std::shared_ptr<Object> result;
    std::string err;
    std::optional<json> doc;
    if (!ValidId(id)) err = "data asset id '" + IdForMessage(id) + "' is not a valid id";
    else if (!(doc = JsonFile::Read(DataPath(id), err))) err = DataPath(id) + ": " + err;
    if (doc) {
        if (!doc->is_object() || !doc->contains("type") || !(*doc)["type"].is_string()) {
            err = DataPath(id) + ": a data asset needs a \"type\" string";
        } else {
            std::string type = (*doc)["type"].get<std::string>();
            const TypeInfo* info = TypeRegistry::Instance().Find(type);
            if (!info || !info->factory) {
                err = DataPath(id) + ": unknown data asset type '" + type + "'";
            } else {
                result = info->factory();
                auto* asset = dynamic_cast<Engine::DataAsset*>(result.get());
                if (!asset) {
                    err = DataPath(id) + ": type '" + type + "' is not a data asset";
                    result.reset();
                } else {
                    asset->assetId = id;
                    // If A refers to B and B back to A, the inner request for A gets this same
                    // object with its fields only partly read.
                    dataAssets[id] = result;  // before reading, so assets may refer to each other
                    LoadContext ctx(world, this, DataPath(id));
                    ctx.objectPath = type;
                    if (doc->contains("fields") && (*doc)["fields"].is_object()) {
                        auto& fields = (*doc)["fields"];
                        for (auto f = fields.begin(); f != fields.end(); ++f) {
                            // Looked up by the object's dynamic type, not by the DataAsset base.
                            const FieldInfo* info2 =
                                TypeRegistry::Instance().FindField(std::type_index(typeid(*asset)), f.key());
                            if (!info2) {
                                // An unknown field or a bad value is reported and skipped; the
                                // asset is still returned with its other fields.
                                ctx.Error(f.key(), "unknown field");
                                continue;
                            }
                            std::string e;
                            if (!info2->read(*asset, f.value(), ctx, e)) ctx.Error(f.key(), e);
                        }
                    }
                    ctx.RunFixups();
                }
            }
        }
    } else if (err.empty()) {
        err = DataPath(id) + ": cannot load data asset '" + id + "'";
    }
    if (!result && !err.empty()) {
        Log::Error(err);
        dataErrors[id] = err;
    }
    // On failure this stores null, which makes later calls take the early return above with the
    // saved message.
    dataAssets[id] = result;
    if (!result && error) *error = err;
    return result;
}

std::shared_ptr<Object> LoadDataAssetForField(LoadContext& ctx, const std::string& id, std::string& error) {
    if (!ctx.assets) {
        error = "no asset database to load '" + id + "' from";
        return nullptr;
    }
    auto obj = ctx.assets->DataAsset(ctx.world, id, &error);
    // Makes sure a null result comes with a message.
    if (!obj && error.empty()) error = "cannot load data asset '" + id + "'";
    return obj;
}

}  // namespace Engine

#include "engine/data/SceneLoader.h"

#include <fstream>
#include <sstream>

#include "engine/core/Log.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"
#include "engine/data/AssetDatabase.h"
#include "engine/data/Fields.h"
#include "engine/data/LoadContext.h"

namespace Engine {

using json = nlohmann::json;

namespace {

bool ReadVec3(const json& spec, const char* key, Vec3& out, LoadContext& ctx) {
    if (!spec.contains(key)) return false;
    std::string e;
    if (!detail::ReadFloats(spec[key], &out.x, 3, e)) {
        ctx.Error(key, e);
        return false;
    }
    return true;
}

bool ReadRotation(const json& spec, Quat& out, LoadContext& ctx) {
    if (!spec.contains("rotation")) return false;
    std::string e;
    if (!FieldCodec<Quat>::Read(spec["rotation"], out, ctx, e)) {
        ctx.Error("rotation", e);
        return false;
    }
    return true;
}

void ApplyHeader(GameObject& go, const json& spec, LoadContext& ctx) {
    if (spec.contains("tag")) {
        if (!spec["tag"].is_string()) ctx.Error("tag", "expected a string");
        else {
            std::string tag = spec["tag"].get<std::string>();
            try {
                go.SetTag(tag);
            } catch (const UndefinedTagError&) {
                ctx.Error("tag", "tag '" + tag + "' is not defined in the project");
            }
        }
    }
    if (spec.contains("layer")) {
        const json& l = spec["layer"];
        int layer = -1;
        if (l.is_number_integer()) layer = l.get<int>();
        else if (l.is_string()) layer = go.GetWorld().LayerFromName(l.get<std::string>());
        if (layer < 0 || layer > 31) ctx.Error("layer", "expected a layer number 0..31 or a layer name");
        else go.SetLayer(layer);
    }
    Transform& t = go.GetTransform();
    Vec3 v;
    if (ReadVec3(spec, "position", v, ctx)) t.SetLocalPosition(v);
    Quat q;
    if (ReadRotation(spec, q, ctx)) t.SetLocalRotation(q);
    if (ReadVec3(spec, "scale", v, ctx)) t.SetLocalScale(v);
}

}  // namespace

std::optional<json> SceneLoader::ReadJsonFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        Log::Error(path + ": cannot open file");
        return std::nullopt;
    }
    std::stringstream ss;
    ss << in.rdbuf();
    try {
        return json::parse(ss.str());
    } catch (const json::parse_error& e) {
        Log::Error(path + ": malformed JSON: " + e.what());
        return std::nullopt;
    }
}

void SceneLoader::ReadComponentFields(GameObject& go, const json& spec, LoadContext& ctx) {
    auto& reg = TypeRegistry::Instance();
    if (!spec.contains("components")) return;
    if (!spec["components"].is_array()) {
        ctx.Error("components", "expected an array");
        return;
    }
    for (auto& cs : spec["components"]) {
        if (!cs.is_object() || !cs.contains("type") || !cs["type"].is_string()) {
            ctx.Error("components", "each component needs a \"type\" string");
            continue;
        }
        std::string type = cs["type"].get<std::string>();
        const TypeInfo* info = reg.Find(type);
        if (!info || !info->factory) {
            ctx.Error(type, "unknown component type '" + type + "'");
            continue;
        }
        Component* c = nullptr;
        if (type == "Transform") c = &go.GetTransform();
        else c = go.AddComponent(type);
        if (!c) continue;
        ctx.current = &go;
        for (auto it = cs.begin(); it != cs.end(); ++it) {
            const std::string& key = it.key();
            if (key == "type") continue;
            if (key == "enabled") {
                auto* b = dynamic_cast<Behaviour*>(c);
                if (!it.value().is_boolean()) ctx.Error(type + ".enabled", "expected a boolean");
                else if (b) b->SetEnabled(it.value().get<bool>());
                continue;
            }
            const FieldInfo* f = reg.FindField(std::type_index(typeid(*c)), key);
            if (!f) {
                ctx.Error(type + "." + key, "unknown field");
                continue;
            }
            std::string e;
            if (!f->read(*c, it.value(), ctx, e)) ctx.Error(type + "." + key, e);
        }
    }
}

void SceneLoader::ApplyFieldOverrides(GameObject& go, const json& set, LoadContext& ctx) {
    auto& reg = TypeRegistry::Instance();
    if (!set.is_object()) {
        ctx.Error("set", "expected {\"Type\": {field: value}}");
        return;
    }
    ctx.current = &go;
    for (auto it = set.begin(); it != set.end(); ++it) {
        Component* target = nullptr;
        for (auto& c : go.Components())
            if (c->TypeName() == it.key()) target = c.get();
        if (!target) {
            ctx.Error("set." + it.key(), "the template has no such component");
            continue;
        }
        if (!it.value().is_object()) {
            ctx.Error("set." + it.key(), "expected an object of fields");
            continue;
        }
        for (auto f = it.value().begin(); f != it.value().end(); ++f) {
            if (f.key() == "enabled" && f.value().is_boolean()) {
                if (auto* b = dynamic_cast<Behaviour*>(target)) b->SetEnabled(f.value().get<bool>());
                continue;
            }
            const FieldInfo* info = reg.FindField(std::type_index(typeid(*target)), f.key());
            if (!info) {
                ctx.Error("set." + it.key() + "." + f.key(), "unknown field");
                continue;
            }
            std::string e;
            if (!info->read(*target, f.value(), ctx, e)) ctx.Error("set." + it.key() + "." + f.key(), e);
        }
    }
}

GameObject* SceneLoader::Build(const json& spec, Transform* parent, LoadContext& ctx) {
    if (!spec.is_object()) {
        ctx.Error("", "an object spec must be a JSON object");
        return nullptr;
    }
    std::string name = spec.contains("name") && spec["name"].is_string() ? spec["name"].get<std::string>() : "";
    bool active = true;
    if (spec.contains("active")) {
        if (spec["active"].is_boolean()) active = spec["active"].get<bool>();
        else ctx.Error("active", "expected a boolean");
    }
    std::string savedPath = ctx.objectPath;
    GameObject* savedRoot = ctx.root;

    if (spec.contains("template")) {
        if (!spec["template"].is_string() || !ctx.assets) {
            ctx.Error("template", "expected a template id");
            return nullptr;
        }
        std::string id = spec["template"].get<std::string>();
        const json* tpl = ctx.assets->TemplateJson(id);
        if (!tpl) {
            ctx.Error("template", "unknown template '" + id + "'");
            return nullptr;
        }
        // The template's own references resolve inside the template.
        LoadContext inner(ctx.world, ctx.assets, ctx.assets->TemplatePath(id));
        GameObject* go = Build(*tpl, parent, inner);
        if (!go) return nullptr;
        inner.RunFixups();
        if (!name.empty()) go->SetName(name);
        go->activeSelf = active && go->activeSelf;
        if (!ctx.root) ctx.root = go;
        ctx.objectPath = savedPath.empty() ? go->Name() : savedPath + "/" + go->Name();
        ApplyHeader(*go, spec, ctx);
        // What the including spec adds: its components after the template's, its children after the template's.
        ReadComponentFields(*go, spec, ctx);
        if (spec.contains("set")) ApplyFieldOverrides(*go, spec["set"], ctx);
        if (spec.contains("children")) {
            if (!spec["children"].is_array()) ctx.Error("children", "expected an array");
            else
                for (auto& child : spec["children"]) Build(child, &go->GetTransform(), ctx);
        }
        ctx.objectPath = savedPath;
        ctx.root = savedRoot ? savedRoot : go;
        return go;
    }

    GameObject* go = ctx.world.CreateObjectDeferred(name, parent, active);
    if (!ctx.root) ctx.root = go;
    ctx.objectPath = savedPath.empty() ? name : savedPath + "/" + name;
    ApplyHeader(*go, spec, ctx);
    ReadComponentFields(*go, spec, ctx);
    if (spec.contains("children")) {
        if (!spec["children"].is_array()) ctx.Error("children", "expected an array");
        else
            for (auto& child : spec["children"]) Build(child, &go->GetTransform(), ctx);
    }
    ctx.objectPath = savedPath;
    ctx.root = savedRoot ? savedRoot : go;
    return go;
}

int SceneLoader::BuildScene(World& world, const json& doc, const std::string& file) {
    LoadContext ctx(world, world.GetSystem<AssetDatabase>(), file);
    if (!doc.is_object() || !doc.contains("objects") || !doc["objects"].is_array()) {
        ctx.Error("", "a scene needs an \"objects\" array");
        return 0;
    }
    std::vector<GameObject*> roots;
    for (auto& spec : doc["objects"]) {
        ctx.root = nullptr;
        if (GameObject* go = Build(spec, nullptr, ctx)) roots.push_back(go);
    }
    ctx.RunFixups();
    // One activation batch for the whole scene, so execution order holds across objects.
    for (GameObject* r : roots) r->Walk([](GameObject& go) { go.constructing = false; }, true);
    world.ActivateBuiltRoots(roots);
    return static_cast<int>(roots.size());
}

}  // namespace Engine

/*
 * Turns JSON object specs into game objects by recursion: Build checks a spec, creates the object
 * or instantiates its template, fills in its components, then builds its children. A LoadContext
 * travels along with the error path, the nesting depth, the root for absolute paths and the
 * deferred references. Each template gets a context of its own, so its references are settled
 * before the including spec adds to it. BuildScene drives this for a whole document and activates
 * the roots at the end, after the references are resolved.
 */
#include "engine/data/SceneLoader.h"

#include <algorithm>
#include <cmath>
#include <cstdio>


#include "engine/core/Log.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"
#include "engine/core/WorldLimits.h"
#include "engine/data/AssetDatabase.h"
#include "engine/data/Fields.h"
#include "engine/data/LoadContext.h"

namespace Engine {

using json = nlohmann::json;

namespace {

// The transform of an object spec, read and checked before anything is built.
struct Header {
    // An empty optional means the spec has no such key. ApplyHeader then leaves that part of the
    // transform alone, which for an instance keeps the template's value.
    std::optional<Vec3> position;
    std::optional<Quat> rotation;
    std::optional<Vec3> scale;
};

std::string VecText(const Vec3& v) {
    char text[96];
    std::snprintf(text, sizeof text, "[%g, %g, %g]", v.x, v.y, v.z);
    return text;
}

// A missing key counts as success and leaves `out` empty. False means that one error was logged
// and the object must not be built.
bool ReadBoundedVec3(const json& spec, const char* key, float limit, const char* what, std::optional<Vec3>& out,
                     LoadContext& ctx) {
    if (!spec.contains(key)) return true;
    std::string e;
    Vec3 v;
    // Three floats are written starting at v.x, so x, y and z must lie next to each other in Vec3.
    if (!detail::ReadFloats(spec[key], &v.x, 3, e)) {
        ctx.Error(key, e + "; object left out");
        return false;
    }
    if (std::fabs(v.x) > limit || std::fabs(v.y) > limit || std::fabs(v.z) > limit) {
        char bound[32];
        std::snprintf(bound, sizeof bound, "%g", limit);
        ctx.Error(key, VecText(v) + " is " + what + " (each component within -" + bound + ".." + bound +
                           "); object left out");
        return false;
    }
    out = v;
    return true;
}

// False (and one error line) when the object cannot be placed: it is then left out with its children.
bool ReadHeader(const json& spec, Header& h, LoadContext& ctx) {
    // The first part that fails ends the reading, which keeps it to one error line per object.
    if (!ReadBoundedVec3(spec, "position", WorldLimits::MaxCoordinate, "outside the world", h.position, ctx))
        return false;
    if (spec.contains("rotation")) {
        std::string e;
        Quat q;
        if (!FieldCodec<Quat>::Read(spec["rotation"], q, ctx, e)) {
            ctx.Error("rotation", e + "; object left out");
            return false;
        }
        h.rotation = q;
    }
    return ReadBoundedVec3(spec, "scale", WorldLimits::MaxScale, "too large a scale", h.scale, ctx);
}

// Unlike the transform, a bad tag or layer costs an error line but not the object.
void ApplyHeader(GameObject& go, const json& spec, const Header& h, LoadContext& ctx) {
    if (spec.contains("tag")) {
        if (!spec["tag"].is_string()) ctx.Error("tag", "expected a string");
        else {
            std::string tag = spec["tag"].get<std::string>();
            // SetTag throws for an undefined tag; caught here, it cannot end the rest of the load.
            try {
                go.SetTag(tag);
            } catch (const UndefinedTagError&) {
                ctx.Error("tag", "tag '" + tag + "' is not defined in the project");
            }
        }
    }
    if (spec.contains("layer")) {
        const json& l = spec["layer"];
        // A value of the wrong type or out of range leaves -1, so the bad cases share the one
        // error below. The number is compared as 64 bits before it is narrowed to int.
        int layer = -1;
        if (l.is_number_integer() && l.get<int64_t>() >= 0 && l.get<int64_t>() <= 31) layer = l.get<int>();
        else if (l.is_string()) layer = go.GetWorld().LayerFromName(l.get<std::string>());
        if (layer < 0 || layer > 31) ctx.Error("layer", "expected a layer number 0..31 or a layer name");
        else go.SetLayer(layer);
    }
    Transform& t = go.GetTransform();
    if (h.position) t.SetLocalPosition(*h.position);
    if (h.rotation) t.SetLocalRotation(*h.rotation);
    if (h.scale) t.SetLocalScale(*h.scale);
}

// The object's segment of the path in error lines: its name, or its place in the list when it has none.
std::string Segment(const std::string& name, int index) {
    // An unnamed third child becomes "#2"; with index -1 the segment is empty.
    if (!name.empty()) return name;
    return index >= 0 ? "#" + std::to_string(index) : "";
}

}  // namespace

// Each entry adds a new component, even when the object already has one of that type; changing an
// existing one is the work of ApplyFieldOverrides. A bad entry or field is logged and the next one
// is read.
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
        // The object already has its Transform, so the entry fills that one in and adds nothing.
        if (type == "Transform") c = &go.GetTransform();
        else c = go.AddComponent(type);
        if (!c) continue;
        ctx.current = &go;
        for (auto it = cs.begin(); it != cs.end(); ++it) {
            const std::string& key = it.key();
            if (key == "type") continue;
            // "enabled" goes to SetEnabled and not through the field registry. On a component that
            // is not a Behaviour, a boolean is accepted and has no effect.
            if (key == "enabled") {
                auto* b = dynamic_cast<Behaviour*>(c);
                if (!it.value().is_boolean()) ctx.Error(type + ".enabled", "expected a boolean");
                else if (b) b->SetEnabled(it.value().get<bool>());
                continue;
            }
            // The lookup uses the component's runtime type, since `c` is just a Component pointer.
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
    // This stays the instance's root even when a key names a descendant, so references in "set"
    // are relative to the root.
    ctx.current = &go;
    for (auto it = set.begin(); it != set.end(); ++it) {
        // "Type" names a component of the object itself, "Child/Path/Type" one of a descendant.
        const std::string& key = it.key();
        // The last slash divides path from type: "Siren/Lamp/Light" looks for a Light on the child
        // "Siren/Lamp", and "Rigidbody" has no slash and means the object itself.
        const size_t slash = key.rfind('/');
        const std::string type = slash == std::string::npos ? key : key.substr(slash + 1);
        GameObject* owner = &go;
        if (slash != std::string::npos) {
            Transform* child = go.GetTransform().Find(key.substr(0, slash));
            owner = child ? &child->GetGameObject() : nullptr;
        }
        Component* target = nullptr;
        // The loop does not stop at a match, so among several components of one type the last in
        // the list is the one changed.
        if (owner)
            for (auto& c : owner->Components())
                if (c->TypeName() == type) target = c.get();
        if (!target) {
            ctx.Error("set." + key, owner ? "the template has no such component" : "the template has no such child");
            continue;
        }
        if (!it.value().is_object()) {
            ctx.Error("set." + it.key(), "expected an object of fields");
            continue;
        }
        for (auto f = it.value().begin(); f != it.value().end(); ++f) {
            // An "enabled" that is not a boolean falls through to the field lookup below.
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

void SceneLoader::AddToDescendants(GameObject& go, const json& add, LoadContext& ctx) {
    if (!add.is_object()) {
        ctx.Error("add", "expected {\"Child/Path\": [components]}");
        return;
    }
    for (auto it = add.begin(); it != add.end(); ++it) {
        // An empty key is refused before Find is asked; components for the root belong in
        // "components".
        Transform* child = it.key().empty() ? nullptr : go.GetTransform().Find(it.key());
        if (!child) {
            ctx.Error("add." + it.key(), "the template has no such child");
            continue;
        }
        if (!it.value().is_array()) {
            ctx.Error("add." + it.key(), "expected an array of components");
            continue;
        }
        // The array is wrapped as a small spec so that added components pass the same checks as
        // ordinary ones. The call also makes the child ctx.current, so their references start from
        // it, while error lines keep the instance's path.
        ReadComponentFields(child->GetGameObject(), json{{"components", it.value()}}, ctx);
    }
    ctx.current = &go;
}

// Every return of nullptr comes before an object is created at this level, so a rejected spec
// leaves nothing half built for the caller to remove.
GameObject* SceneLoader::Build(const json& spec, Transform* parent, LoadContext& ctx, int index) {
    std::string savedPath = ctx.objectPath;
    GameObject* savedRoot = ctx.root;
    if (!spec.is_object()) {
        // The path is put back by hand in this branch because RestorePath does not exist yet.
        ctx.objectPath = savedPath.empty() ? Segment("", index) : savedPath + "/" + Segment("", index);
        ctx.Error("", "an object spec must be a JSON object");
        ctx.objectPath = savedPath;
        return nullptr;
    }
    std::string name = spec.contains("name") && spec["name"].is_string() ? spec["name"].get<std::string>() : "";
    // Error lines name the object from here on.
    ctx.objectPath = savedPath.empty() ? Segment(name, index) : savedPath + "/" + Segment(name, index);
    // Restores the path on each return below, so siblings do not inherit this object's segment.
    struct RestorePath {
        LoadContext& ctx;
        std::string path;
        ~RestorePath() { ctx.objectPath = path; }
    } restore{ctx, savedPath};

    // depth counts the objects above this one, so a top object has 0 and the last accepted value
    // is MaxHierarchyDepth - 1.
    if (ctx.depth >= WorldLimits::MaxHierarchyDepth) {
        ctx.Error("", "nested deeper than " + std::to_string(WorldLimits::MaxHierarchyDepth) +
                          " objects; object left out with its children");
        return nullptr;
    }
    bool active = true;
    if (spec.contains("active")) {
        if (spec["active"].is_boolean()) active = spec["active"].get<bool>();
        else ctx.Error("active", "expected a boolean");
    }
    Header header;
    if (!ReadHeader(spec, header, ctx)) return nullptr;

    if (spec.contains("template")) {
        if (!spec["template"].is_string() || !ctx.assets) {
            ctx.Error("template", "expected a template id");
            return nullptr;
        }
        std::string id = spec["template"].get<std::string>();
        // The depth limit would not stop a template whose root is an instance of itself, as a
        // template's root adds no level. If a includes b and b includes a, the chain is [a, b]
        // when a comes up again, and the message shows "a > b > a".
        if (std::find(ctx.templateChain.begin(), ctx.templateChain.end(), id) != ctx.templateChain.end()) {
            std::string chain;
            for (const auto& t : ctx.templateChain) chain += t + " > ";
            ctx.Error("template", "template '" + id + "' includes itself (" + chain + id + ")" +
                                      (ctx.includedFrom.empty() ? "" : ", included from " + ctx.includedFrom) +
                                      "; object left out");
            return nullptr;
        }
        const json* tpl = ctx.assets->TemplateJson(id);
        if (!tpl) {
            ctx.Error("template", ctx.assets->TemplateProblem(id) + "; object left out");
            return nullptr;
        }
        // The template's own references resolve inside the template.
        LoadContext inner(ctx.world, ctx.assets, ctx.assets->TemplatePath(id));
        // The template's root takes the place of this object, so it starts at the same depth.
        inner.depth = ctx.depth;
        inner.templateChain = ctx.templateChain;
        inner.templateChain.push_back(id);
        // Once set, the value is passed down unchanged, so an error deep in nested templates still
        // names the outermost place that led there.
        inner.includedFrom = ctx.includedFrom.empty() ? ctx.file + (ctx.objectPath.empty() ? "" : ": " + ctx.objectPath)
                                                      : ctx.includedFrom;
        GameObject* go = Build(*tpl, parent, inner);
        if (!go) return nullptr;
        // This must come before the rename and the additions below. A path such as "/Body/Hand" is
        // matched against the root's name as the template wrote it, and would miss that root once
        // the instance had its own name.
        inner.RunFixups();
        if (!name.empty()) go->SetName(name);
        // Either side can switch the object off, but "active": true in the instance does not wake
        // a template that says false.
        go->activeSelf = active && go->activeSelf;
        if (!ctx.root) ctx.root = go;
        // An instance without a name of its own carries the template's, so the path is rebuilt
        // from the object's real name.
        ctx.objectPath = savedPath.empty() ? go->Name() : savedPath + "/" + go->Name();
        ApplyHeader(*go, spec, header, ctx);
        // What the including spec adds: its components after the template's, its children after the template's.
        ReadComponentFields(*go, spec, ctx);
        if (spec.contains("add")) AddToDescendants(*go, spec["add"], ctx);
        // Runs after both kinds of added components, so it can reach them, but before
        // BuildChildren: a path to a child listed in this same spec finds nothing.
        if (spec.contains("set")) ApplyFieldOverrides(*go, spec["set"], ctx);
        BuildChildren(spec, *go, ctx);
        // A nested object hands back the root it was given. A top object leaves itself as root,
        // which absolute paths need when the fixups run after Build has returned.
        ctx.root = savedRoot ? savedRoot : go;
        return go;
    }

    // Creation comes after the checks, and activation is left to the caller, so no component is
    // activated before its fields and references are in.
    GameObject* go = ctx.world.CreateObjectDeferred(name, parent, active);
    if (!ctx.root) ctx.root = go;
    ApplyHeader(*go, spec, header, ctx);
    ReadComponentFields(*go, spec, ctx);
    BuildChildren(spec, *go, ctx);
    ctx.root = savedRoot ? savedRoot : go;
    return go;
}

void SceneLoader::BuildChildren(const json& spec, GameObject& go, LoadContext& ctx) {
    if (!spec.contains("children")) return;
    if (!spec["children"].is_array()) {
        ctx.Error("children", "expected an array");
        return;
    }
    int i = 0;  // the place in the spec's own list, which is what error lines point to
    // Raised once for the whole list, as siblings share a depth. The index advances for rejected
    // children too, so "#3" stays the fourth entry of the spec.
    ++ctx.depth;
    for (auto& child : spec["children"]) Build(child, &go.GetTransform(), ctx, i++);
    --ctx.depth;
}

bool SceneLoader::IsSceneDocument(const json& doc) {
    return doc.is_object() && doc.contains("objects") && doc["objects"].is_array();
}

// The order is build all, resolve references, clear `constructing`, activate. Rejected objects are
// not counted in the result, and a document of the wrong shape gives 0.
int SceneLoader::BuildScene(World& world, const json& doc, const std::string& file) {
    LoadContext ctx(world, world.GetSystem<AssetDatabase>(), file);
    if (!IsSceneDocument(doc)) {
        ctx.Error("", NotASceneMessage);
        return 0;
    }
    std::vector<GameObject*> roots;
    int index = 0;
    for (auto& spec : doc["objects"]) {
        // Cleared for each entry so that every top object becomes the root of its own absolute
        // paths.
        ctx.root = nullptr;
        if (GameObject* go = Build(spec, nullptr, ctx, index)) roots.push_back(go);
        ++index;
    }
    // Waiting until all entries are built lets an object refer to one that stands later in the
    // file.
    ctx.RunFixups();
    // One activation batch for the whole scene, so execution order holds across objects.
    for (GameObject* r : roots) r->Walk([](GameObject& go) { go.constructing = false; }, true);
    world.ActivateBuiltRoots(roots);
    return static_cast<int>(roots.size());
}

}  // namespace Engine

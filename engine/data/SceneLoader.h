#pragma once
// Builds objects from JSON object specs. An object spec:
//   {"name": "Car", "tag": "Vehicle", "layer": 0, "active": true,
//    "position": [0, 0, 0], "rotation": [0, 90, 0], "scale": [1, 1, 1],
//    "components": [{"type": "Rigidbody", "enabled": true, "mass": 1200}, ...],
//    "children": [ ...object specs... ]}
// or an instance of a template with overrides of its root (and of its descendants' components, by path):
//   {"template": "car_police", "name": "Police 1", "position": [...], "set": {"Rigidbody": {"mass": 900},
//    "Siren/AudioSource": {"volume": 0.5}}}
// An instance may also add to the template: its "components" go on the root after the template's own, its
// "children" under the root after the template's own ("set" reaches both the template's and the added
// components). "add" puts components on the template's descendants, named by their paths:
//   {"template": "pedestrian_ai", "add": {"AI": [{"type": "PoliceAIModule", "enabled": false}]}}
// after the descendant's own and before "set" (which reaches them too); their references resolve from that
// descendant, like its own components'. A path that leads nowhere is one error line.
// A template can itself be such an instance of another template, which is how one body is shared by several
// characters. References in the added parts resolve from the instance's root, like the template's own.
// A scene file is {"name": "...", "objects": [ ...object specs... ]}.
// Every problem is one error line "file: object path: field: message"; loading goes on with the rest. In the
// path an object without a name is "#<its index in the list>". An object whose transform cannot be used (not
// numbers, a position outside WorldLimits, a zero quaternion, too large a scale), one nested deeper than
// WorldLimits::MaxHierarchyDepth, and a template that includes itself are left out with their children; other
// bad fields keep their defaults.
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/Math.h"

namespace Engine {

class GameObject;
class Transform;
class World;
class LoadContext;

class SceneLoader {
public:
    // Builds a spec (and its subtree) under parent without activating it; references are resolved by
    // ctx.RunFixups() and creation callbacks by World::ActivateBuilt, both by the caller.
    // index: the spec's place in its list, for the error lines of an unnamed object (-1: not in a list).
    static GameObject* Build(const nlohmann::json& spec, Transform* parent, LoadContext& ctx, int index = -1);
    // Whether a document has the shape of a scene (an object with an "objects" array).
    static bool IsSceneDocument(const nlohmann::json& doc);
    static constexpr const char* NotASceneMessage = "a scene needs an \"objects\" array";
    // Builds and activates every object of a scene document; returns the number of root objects made.
    static int BuildScene(World& world, const nlohmann::json& doc, const std::string& file);
    // Applies {"TypeName": {field: value}} to the components of an object.
    static void ApplyFieldOverrides(GameObject& go, const nlohmann::json& set, LoadContext& ctx);
    static void ReadComponentFields(GameObject& go, const nlohmann::json& spec, LoadContext& ctx);
    // Adds {"Child/Path": [component specs]} to the descendants of an object.
    static void AddToDescendants(GameObject& go, const nlohmann::json& add, LoadContext& ctx);

private:
    static void BuildChildren(const nlohmann::json& spec, GameObject& go, LoadContext& ctx);
};

}  // namespace Engine

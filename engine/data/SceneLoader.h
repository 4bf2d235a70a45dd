#pragma once
// Builds objects from JSON object specs. An object spec:
//   {"name": "Car", "tag": "Vehicle", "layer": 0, "active": true,
//    "position": [0, 0, 0], "rotation": [0, 90, 0], "scale": [1, 1, 1],
//    "components": [{"type": "Rigidbody", "enabled": true, "mass": 1200}, ...],
//    "children": [ ...object specs... ]}
// or an instance of a template with overrides of its root:
//   {"template": "car_police", "name": "Police 1", "position": [...], "set": {"Rigidbody": {"mass": 900}}}
// An instance may also add to the template: its "components" go on the root after the template's own, its
// "children" under the root after the template's own ("set" reaches both the template's and the added
// components). A template can itself be such an instance of another template, which is how one body is shared by
// several characters. References in the added parts resolve from the instance's root, like the template's own.
// A scene file is {"name": "...", "objects": [ ...object specs... ]}.
// Every problem is one error line "file: object path: field: message"; loading goes on with the rest.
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
    static GameObject* Build(const nlohmann::json& spec, Transform* parent, LoadContext& ctx);
    // Builds and activates every object of a scene document; returns the number of root objects made.
    static int BuildScene(World& world, const nlohmann::json& doc, const std::string& file);
    // Reads a JSON file; logs and returns nullopt when it is missing or malformed.
    static std::optional<nlohmann::json> ReadJsonFile(const std::string& path);
    // Applies {"TypeName": {field: value}} to the components of an object.
    static void ApplyFieldOverrides(GameObject& go, const nlohmann::json& set, LoadContext& ctx);
    static void ReadComponentFields(GameObject& go, const nlohmann::json& spec, LoadContext& ctx);
};

}  // namespace Engine

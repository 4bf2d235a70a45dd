#pragma once
// Traffic for the benchmarks, put on the generated city's road network the way the spawners put it: at a node,
// facing along the street, in its lane (3.5 m right of the centre line of a two-way street), its route set and
// its brain driving. PlaceTraffic fills the second and third nodes of three streets in every five, so that a
// hundred vehicles spread over the city; with `crewed` each gets a person from the "driver" template at the
// wheel or on the seat (its car or motorbike driver, by the vehicle's kind) in its first frame.
#include <cmath>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/data/SceneLoader.h"
#include "game/vehicles/traffic/AIVehicle.h"
#include "game/vehicles/traffic/Node.h"
#include "game/vehicles/traffic/NodeConnector.h"
#include "game/vehicles/traffic/WaysControl.h"

namespace Bench {

// A vehicle of the template at `node`, driving towards the node's next links (forward) or its previous ones.
inline nlohmann::json TrafficAt(const std::string& name, const std::string& templateId, App::Vehicles::Node& node,
                                bool forward, bool crewed) {
    using App::Vehicles::Node;
    App::Vehicles::NodeConnector* ahead = forward ? node.nextNodeConnector.Get() : node.previousNodeConnector.Get();
    const Engine::Vec3 from = node.GetTransform().Position();
    Engine::Vec3 dir = ahead->GetTransform().Position() - from;
    dir.y = 0.0f;
    dir = Engine::Math::Normalized(dir);
    const float lane = node.mode == Node::TwoWay ? 3.5f : 0.0f;
    const Engine::Vec3 spot = from + Engine::Vec3(dir.z, 0.0f, -dir.x) * lane;
    const std::string network = "/Anchors/Road Network/";
    const std::string street = network + node.parentPath + "/";
    const std::string aheadPath = ahead->waysControl ? network + ahead->Name() : street + ahead->Name();
    nlohmann::json vehicle = {{"template", templateId},
                              {"name", name},
                              {"position", {spot.x, 0.04f, spot.z}},
                              {"rotation", {0.0f, std::atan2(dir.x, dir.z) * Engine::Math::Rad2Deg, 0.0f}},
                              {"set",
                               {{"AIVehicle",
                                 {{"vehicleStatus", 2},
                                  {"currentNodeConnector", street + node.Name()},
                                  {"nextNodeConnector", aheadPath},
                                  {"wayMove", forward ? 2 : 3},
                                  {"myStatus", forward ? "PreviousPoint" : "NextPoint"},
                                  {"widthDistance", lane}}}}}};
    if (crewed)
        vehicle["components"] = {
            {{"type", "CrewOnStart"}, {"driverTemplate", "driver"}, {"driverName", name + " Driver"}}};
    return vehicle;
}

// `count` vehicles named `prefix` 0, 1, ..., their templates taken in turn from `templates`; their brains.
inline std::vector<App::Vehicles::AIVehicle*> PlaceTraffic(Engine::World& world, int count,
                                                           const std::vector<std::string>& templates,
                                                           const std::string& prefix, bool crewed) {
    using App::Vehicles::Node;
    nlohmann::json objects = nlohmann::json::array();
    Engine::GameObject* networkObject = world.Find("Anchors/Road Network");
    if (!networkObject || templates.empty()) return {};
    int placed = 0, street = 0;
    for (Engine::Transform* child : networkObject->GetTransform().Children()) {
        if (placed >= count) break;
        if (child->GetGameObject().GetComponent<App::Vehicles::WaysControl>() || child->ChildCount() < 3) continue;
        if (street++ % 5 > 2) continue;  // three streets of every five
        for (int k = 1; k <= 2 && placed < count; ++k) {
            Node* node = child->GetChild(k)->GetGameObject().GetComponent<Node>();
            const bool forward = node->mode == Node::OneWay || (placed / 2) % 2 == 0;
            const std::string& kind = templates[static_cast<size_t>(placed) % templates.size()];
            objects.push_back(TrafficAt(prefix + std::to_string(placed), kind, *node, forward, crewed));
            ++placed;
        }
    }
    Engine::SceneLoader::BuildScene(world, {{"objects", objects}}, "traffic.json");
    std::vector<App::Vehicles::AIVehicle*> brains;
    for (int i = 0; i < placed; ++i)
        if (Engine::GameObject* vehicle = world.Find(prefix + std::to_string(i)))
            brains.push_back(vehicle->GetComponent<App::Vehicles::AIVehicle>());
    return brains;
}

}  // namespace Bench

#pragma once
// The real city with traffic cars put on its road network the way the spawners put them: at a node, facing along
// the street, in a lane, with the route set. The car is a plain four-wheel car on the engine's car controller
// driven by its traffic brain.
#include <cmath>
#include <string>
#include <tuple>

#include <nlohmann/json.hpp>

#include "PlayerCityScenario.h"
#include "engine/physics/Rigidbody.h"
#include "game/vehicles/traffic/AIVehicle.h"
#include "game/vehicles/traffic/Node.h"
#include "game/vehicles/traffic/NodeConnector.h"
#include "game/vehicles/traffic/WaysControl.h"

namespace Scenario {

class TrafficCity : public PlayerCity {
public:
    // The street grid of the generated city: line k of either axis runs at -156 + 52 k, roads 12 m wide.
    static constexpr float FirstLine = -156.0f;
    static constexpr float Pitch = 52.0f;
    static constexpr float RoadHalfWidth = 6.0f;
    static constexpr int Lines = 7;
    static constexpr const char* Network = "/Anchors/Road Network/";
    // The traffic tuning of the city's cars: 20 km/h, rays at half their length, the sensor 1.5 m ahead of the
    // bumper, the next node reached 5 m away, steering straight at what the brain wants.
    static constexpr float MaxSpeed = 20.0f;
    static constexpr float RayScale = 0.5f;
    static constexpr float HalfLength = 2.2f;

    static App::Vehicles::Node* NodeAt(Engine::World& world, const std::string& street, const std::string& node) {
        Engine::GameObject* go = world.Find(std::string("Anchors/Road Network/") + street + "/" + node);
        return go ? go->GetComponent<App::Vehicles::Node>() : nullptr;
    }
    App::Vehicles::WaysControl* Junction(int i, int j) const {
        Engine::GameObject* go = world->Find("Anchors/Road Network/Junction " + std::to_string(i) + "-" + std::to_string(j));
        return go ? go->GetComponent<App::Vehicles::WaysControl>() : nullptr;
    }

    // A car at `node` of `street`, driving towards the nodes' next links (forward) or previous links, `lane`
    // metres right of the centre line, `back` metres behind the node.
    App::Vehicles::AIVehicle* AddCar(const std::string& name, const std::string& street, const std::string& node,
                                     bool forward, float lane, float back = 0.0f) {
        App::Vehicles::Node* at = NodeAt(*world, street, node);
        if (!at) return nullptr;
        App::Vehicles::NodeConnector* ahead = forward ? at->nextNodeConnector.Get() : at->previousNodeConnector.Get();
        if (!ahead) return nullptr;
        const Engine::Vec3 from = at->GetTransform().Position();
        Engine::Vec3 dir = ahead->GetTransform().Position() - from;
        dir.y = 0.0f;
        dir = Engine::Math::Normalized(dir);
        const Engine::Vec3 right(dir.z, 0.0f, -dir.x);
        const Engine::Vec3 spot = from + right * lane - dir * back + Engine::Vec3(0.0f, 0.1f, 0.0f);
        const float yaw = std::atan2(dir.x, dir.z) * Engine::Math::Rad2Deg;
        const std::string path = std::string(Network) + street + "/";
        const std::string aheadPath = ahead->GetComponent<App::Vehicles::WaysControl>()
                                          ? std::string(Network) + ahead->Name()
                                          : path + ahead->Name();
        nlohmann::json ai = {{"type", "AIVehicle"},
                             {"vehicleStatus", 2},
                             {"raycastPoint", "Sensor Point"},
                             {"layerMask", TrafficMask},
                             {"currentNodeConnector", path + node},
                             {"nextNodeConnector", aheadPath},
                             {"wayMove", forward ? 2 : 3},
                             {"myStatus", forward ? "PreviousPoint" : "NextPoint"},
                             {"widthDistance", lane},
                             {"rayCastLentgh", RayScale},
                             {"nextNodeDistance", 5.0f},
                             {"steerSpeed", 3.0f}};
        nlohmann::json car = CarSpec(name, spot, yaw);
        car["components"].push_back(ai);
        car["components"].push_back({{"type", "AICarControl"}, {"maxSpeed", MaxSpeed}});
        TestSupport::BuildScene(*world, nlohmann::json{{"objects", {car}}}.dump());
        Engine::GameObject* go = world->Find(name);
        return go ? go->GetComponent<App::Vehicles::AIVehicle>() : nullptr;
    }

    // The rays see people, cars, buildings and default objects.
    static constexpr uint32_t TrafficMask = (1u << 0) | (1u << 9) | (1u << 11) | (1u << 12) | (1u << 13) | (1u << 14);

    static nlohmann::json CarSpec(const std::string& name, const Engine::Vec3& at, float yaw) {
        nlohmann::json car = nlohmann::json::parse(R"({
          "tag": "Vehicle", "layer": 14,
          "components": [
            {"type": "Rigidbody", "mass": 1300, "drag": 0.02, "angularDrag": 0.5, "customCenterOfMass": true,
             "centerOfMass": [0, 0.435, 0]},
            {"type": "BoxCollider", "center": [0, 0.59, 0], "size": [1.8, 0.62, 4.4]},
            {"type": "CarController", "wheels": ["Wheel FL", "Wheel FR", "Wheel RL", "Wheel RR"], "driveType": 0,
             "maxSteerAngle": 32, "steerHelper": 0.65, "fullTorqueOverAllWheels": 1900, "reverseTorque": 700,
             "brakeTorque": 1000, "downforce": 80, "topSpeed": 165}],
          "children": [{"name": "Sensor Point", "position": [0, 0.6, 3.7]}]})");
        for (const auto& [wheel, x, z] : {std::tuple{"Wheel FL", -0.76f, 1.325f}, std::tuple{"Wheel FR", 0.76f, 1.325f},
                                          std::tuple{"Wheel RL", -0.76f, -1.325f}, std::tuple{"Wheel RR", 0.76f, -1.325f}})
            car["children"].push_back(
                {{"name", wheel}, {"layer", 14}, {"position", {x, 0.497f, z}},
                 {"components", nlohmann::json::array({{{"type", "WheelCollider"}, {"radius", 0.33}, {"mass", 26},
                                                        {"suspensionDistance", 0.25}, {"spring", 38259},
                                                        {"damper", 4937}, {"sidewaysGrip", 1.05},
                                                        {"forceAppPointDistance", 0.1}}})}});
        car["name"] = name;
        car["position"] = {at.x, at.y, at.z};
        car["rotation"] = {0.0f, yaw, 0.0f};
        return car;
    }

    // Whether a point lies on the roads of the grid, at least `margin` metres inside their edges.
    static bool OnRoad(const Engine::Vec3& p, float margin) {
        auto near = [margin](float v) {
            for (int k = 0; k < Lines; ++k)
                if (std::fabs(v - (FirstLine + Pitch * static_cast<float>(k))) <= RoadHalfWidth - margin) return true;
            return false;
        };
        const float extent = -FirstLine + RoadHalfWidth;
        if (std::fabs(p.x) > extent || std::fabs(p.z) > extent) return false;
        return near(p.x) || near(p.z);
    }
};

}  // namespace Scenario

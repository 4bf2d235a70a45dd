#pragma once
// The real city with traffic cars put on its road network the way the spawners put them: at a node, facing along
// the street, in a lane, with the route set and a driver at the wheel.
#include <cmath>
#include <string>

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
    // The length of a sedan, from its centre to its bumper.
    static constexpr float HalfLength = 2.2f;

    static App::Vehicles::Node* NodeAt(Engine::World& world, const std::string& street, const std::string& node) {
        Engine::GameObject* go = world.Find(std::string("Anchors/Road Network/") + street + "/" + node);
        return go ? go->GetComponent<App::Vehicles::Node>() : nullptr;
    }
    App::Vehicles::WaysControl* Junction(int i, int j) const {
        Engine::GameObject* go = world->Find("Anchors/Road Network/Junction " + std::to_string(i) + "-" + std::to_string(j));
        return go ? go->GetComponent<App::Vehicles::WaysControl>() : nullptr;
    }

    // Takes the city's own traffic away, for scenarios that need the streets to themselves.
    void ClearTraffic() {
        if (Engine::GameObject* traffic = world->Find("Traffic")) world->DestroyImmediate(traffic);
    }

    // A car of the template at `node` of `street`, driving towards the nodes' next links (forward) or previous
    // links, `lane` metres right of the centre line, `back` metres behind the node, with a driver (made from
    // `driverTemplate`) at the wheel.
    App::Vehicles::AIVehicle* AddCar(const std::string& name, const std::string& street, const std::string& node,
                                     bool forward, float lane, float back = 0.0f,
                                     const std::string& templateId = "car_sedan",
                                     const nlohmann::json& extraComponents = nlohmann::json::array(),
                                     const std::string& driverTemplate = "driver") {
        App::Vehicles::Node* at = NodeAt(*world, street, node);
        if (!at) return nullptr;
        App::Vehicles::NodeConnector* ahead = forward ? at->nextNodeConnector.Get() : at->previousNodeConnector.Get();
        if (!ahead) return nullptr;
        const Engine::Vec3 from = at->GetTransform().Position();
        Engine::Vec3 dir = ahead->GetTransform().Position() - from;
        dir.y = 0.0f;
        dir = Engine::Math::Normalized(dir);
        const Engine::Vec3 right(dir.z, 0.0f, -dir.x);
        const Engine::Vec3 spot = from + right * lane - dir * back + Engine::Vec3(0.0f, -0.01f, 0.0f);
        const float yaw = std::atan2(dir.x, dir.z) * Engine::Math::Rad2Deg;
        const std::string path = std::string(Network) + street + "/";
        const std::string aheadPath = ahead->GetComponent<App::Vehicles::WaysControl>()
                                          ? std::string(Network) + ahead->Name()
                                          : path + ahead->Name();
        nlohmann::json car = {
            {"template", templateId},
            {"name", name},
            {"position", {spot.x, spot.y, spot.z}},
            {"rotation", {0.0f, yaw, 0.0f}},
            {"set",
             {{"AIVehicle",
               {{"vehicleStatus", 2},
                {"currentNodeConnector", path + node},
                {"nextNodeConnector", aheadPath},
                {"wayMove", forward ? 2 : 3},
                {"myStatus", forward ? "PreviousPoint" : "NextPoint"},
                {"widthDistance", lane}}}}},
            {"components", {{{"type", "CrewOnStart"}, {"driverTemplate", driverTemplate}, {"driverName", name + " Driver"}}}}};
        for (const auto& component : extraComponents) car["components"].push_back(component);
        TestSupport::BuildScene(*world, nlohmann::json{{"objects", {car}}}.dump());
        Engine::GameObject* go = world->Find(name);
        return go ? go->GetComponent<App::Vehicles::AIVehicle>() : nullptr;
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

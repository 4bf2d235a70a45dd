#pragma once
// A point of the road network. Nodes form a chain along each street (previous and next links, each to another
// node or to the junction at the street's end); traffic cars drive from connector to connector. A node whose next
// link is a junction is a stop line of that junction ("NextPoint"), every other node is "PreviousPoint"; a car
// arriving at a node of the other kind than the one it set out on obeys the node's traffic mode, which the
// junction's lights set on its stop lines (every other node stays at Go).
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "game/vehicles/traffic/TrafficMode.h"

namespace App::Vehicles {

class NodeConnector;

class Node : public Engine::Behaviour {
public:
    static constexpr const char* NextPoint = "NextPoint";
    static constexpr const char* PreviousPoint = "PreviousPoint";
    static constexpr const char* OneWay = "OnWay";
    static constexpr const char* TwoWay = "TwoWay";

    // Designer data.
    Engine::Ref<Engine::Transform> previousNode;
    Engine::Ref<Engine::Transform> nextNode;
    Engine::Ref<NodeConnector> previousNodeConnector;
    Engine::Ref<NodeConnector> nextNodeConnector;
    float widthDistance = 0.0f;  // lateral room in metres, from which cars draw their lane offset
    TrafficMode trafficMode = TrafficMode::Go;
    std::string mode = TwoWay;   // "OnWay" or "TwoWay"; a junction rewrites it for its ways
    std::string parentPath;      // the street's name, for messages
    bool firistNode = false;
    bool lastNode = false;

    // Set on creation.
    std::string nodeState;
    // Set once a junction's lights control the node.
    bool trafficNode = false;

    void Awake() override;
};

}  // namespace App::Vehicles

#pragma once
// A junction of the road network: up to four ways, each the end node of a street, and the traffic lights that let
// them go in turn. Its first `ways` connectors are the ways a car may take here; connectors after them (the ends
// of one-way streets that only lead into the junction) are there for the lights alone.
//
// Lights: phase i (counted from 1, `TrafficNumber`) is green for `TrafficTime` seconds on the ways whose bit is
// set in `trafficNumbers[i - 1]` and red on the other phases' ways; then every way of every phase waits 3 s; then
// the next phase turns green. They run only while the player is within 300 m. The player is looked up through
// the player model when it is first needed, so it does not matter whether the character is made before or after
// the junction.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace App::Vehicles {

class Node;
class NodeConnector;

class WaysControl : public Engine::Behaviour {
public:
    static constexpr int MaxWays = 4;
    static constexpr float ChangeOverTime = 3.0f;
    static constexpr float LightsRange = 300.0f;  // metres from the player

    // Designer data.
    int ways = 1;
    int way1Mode = 1, way2Mode = 1, way3Mode = 1, way4Mode = 1;  // 0 one-way, 1 two-way
    Engine::Ref<NodeConnector> nodeConnector1, nodeConnector2, nodeConnector3, nodeConnector4;
    bool TCActive = false;
    int TrafficWays = 0;
    std::vector<int> trafficNumbers;
    std::vector<std::string> trafficMode;
    float TrafficTime = 10.0f;
    int TrafficNumber = 1;

    // State.
    std::vector<Engine::Ref<Node>> waysConnected;  // the nodes of the connectors, in order (before the first frame)
    float TrafficTimer = 0.0f;
    float TrafficWaitTimer = 0.0f;
    Engine::Ref<Engine::Transform> playerTransform;
    bool deadEndReported = false;

    // Way 1..4; nullptr outside that range.
    NodeConnector* Connector(int way) const;
    int WayMode(int way) const;
    // The player's character, looked up on first need and again while there is none.
    Engine::Transform* Player();

    void ApplyLights();

    void Awake() override;
    void Start() override;
    void Update() override;
};

}  // namespace App::Vehicles

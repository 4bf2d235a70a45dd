/*
 * Hands out the connectors of a junction's ways and cycles its lights by writing modes into the
 * connected nodes. Awake sets the direction mode of the usable ways and Start collects the nodes.
 * Update then runs down the green timer, next the change-over timer, and only then advances the
 * phase.
 */
#include "game/vehicles/traffic/WaysControl.h"

#include <algorithm>
#include <cstdint>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "game/core/PlayerCharacter.h"
#include "game/vehicles/traffic/Node.h"
#include "game/vehicles/traffic/NodeConnector.h"
#include "game/vehicles/traffic/TrafficReport.h"

namespace App::Vehicles {

namespace {
Node* NodeOf(const NodeConnector* connector) {
    // The node on the connector's object: the connector itself may not be created yet.
    return connector ? connector->GetComponent<Node>() : nullptr;
}
}  // namespace

NodeConnector* WaysControl::Connector(int way) const {
    switch (way) {
        case 1: return nodeConnector1.Get();
        case 2: return nodeConnector2.Get();
        case 3: return nodeConnector3.Get();
        case 4: return nodeConnector4.Get();
        default: return nullptr;
    }
}

int WaysControl::WayMode(int way) const {
    switch (way) {
        case 1: return way1Mode;
        case 2: return way2Mode;
        case 3: return way3Mode;
        case 4: return way4Mode;
        default: return 1;
    }
}

Engine::Transform* WaysControl::Player() {
    if (!playerTransform)
        if (Engine::GameObject* character = CurrentPlayerCharacter()) playerTransform.Reset(&character->GetTransform());
    return playerTransform.Get();
}

// Only the first `ways` connectors are written; those kept for the lights retain their own mode.
// Any way mode other than 1 means one-way.
void WaysControl::Awake() {
    TrafficReport::Add(GetWorld());
    for (int way = 1; way <= std::min(ways, MaxWays); ++way)
        if (Node* node = NodeOf(Connector(way))) node->mode = WayMode(way) == 1 ? Node::TwoWay : Node::OneWay;
}

void WaysControl::Start() {
    waysConnected.clear();
    // Unset connectors leave no gap: with only 1 and 3 set, connector 3 lands at index 1 and
    // answers to bit 1 of a phase mask. A connector without a node still takes a slot, as a null
    // entry that ApplyLights skips.
    for (int way = 1; way <= MaxWays; ++way)
        if (NodeConnector* connector = Connector(way)) waysConnected.emplace_back(NodeOf(connector));
    TrafficWaitTimer = ChangeOverTime;
    if (TCActive) {
        TrafficTimer = TrafficTime;
        ApplyLights();
    }
}

void WaysControl::Update() {
    if (!TCActive) return;
    Engine::Transform* player = Player();
    // Out of range both timers stand still and the nodes keep their modes, so the cycle later
    // resumes where it stopped.
    if (!player || Engine::Math::Distance(player->Position(), GetTransform().Position()) > LightsRange) return;
    const float dt = GetWorld().GetTime().DeltaTime();
    if (TrafficTimer > 0.0f) {
        TrafficTimer = std::max(0.0f, TrafficTimer - dt);
        ApplyLights();
        return;
    }
    if (TrafficWaitTimer > 0.0f) {
        TrafficWaitTimer = std::max(0.0f, TrafficWaitTimer - dt);
        ApplyLights();
        return;
    }
    // The wrap comes before the increment because phases count from 1: with two phases, 2 goes to
    // 0 and then to 1.
    if (TrafficNumber >= TrafficWays) TrafficNumber = 0;
    ++TrafficNumber;
    TrafficTimer = TrafficTime;
    TrafficWaitTimer = ChangeOverTime;
    ApplyLights();
}

void WaysControl::ApplyLights() {
    // The wait timer stands at exactly its full length for the whole of a green period.
    const bool green = TrafficWaitTimer == ChangeOverTime;
    for (size_t phase = 0; phase < trafficNumbers.size(); ++phase) {
        for (size_t way = 0; way < trafficMode.size() && way < 32; ++way) {
            // Bit 0 is the first connected way, so a mask of 5 covers indices 0 and 2. The limit
            // of 32 keeps the shift within the mask's width.
            if (!((static_cast<uint32_t>(trafficNumbers[phase]) >> way) & 1u) || way >= waysConnected.size()) continue;
            Node* node = waysConnected[way].Get();
            if (!node) continue;
            // With `TrafficNumber` at 2, the ways of `trafficNumbers[1]` get Go and those of the
            // other phases Stop.
            if (green)
                node->trafficMode = static_cast<int>(phase) == TrafficNumber - 1 ? TrafficMode::Go : TrafficMode::Stop;
            else
                node->trafficMode = TrafficMode::Wait;
            node->trafficNode = true;
        }
    }
}

}  // namespace App::Vehicles

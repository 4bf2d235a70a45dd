/*
 * Awake rebuilds the node list from the object's children, and GetRandomNode draws from it, so a
 * draw before Awake finds only what the list already held.
 */
#include "game/vehicles/TrafficNodes.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "game/vehicles/traffic/Node.h"

namespace App::Vehicles {

void TrafficNodes::Awake() {
    nodes.clear();
    for (Node* node : GetGameObject().GetComponentsInChildren<Node>(true)) nodes.emplace_back(node);
    if (nodes.empty()) Engine::Log::Error("No node found!");
}

Node* TrafficNodes::GetRandomNode() {
    if (nodes.empty()) return nullptr;
    // With 3 nodes last is 2 and the call is Range(0, 3), whose excluded upper bound keeps the
    // index within 0 to 2.
    const int last = static_cast<int>(nodes.size()) - 1;
    return nodes[static_cast<size_t>(GetWorld().GetRandom().Range(0, last + 1))].Get();
}

}  // namespace App::Vehicles

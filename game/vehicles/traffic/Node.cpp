#include "game/vehicles/traffic/Node.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/vehicles/traffic/NodeConnector.h"
#include "game/vehicles/traffic/WaysControl.h"

namespace App::Vehicles {

void Node::Awake() {
    NodeConnector* previous = previousNodeConnector.Get();
    NodeConnector* next = nextNodeConnector.Get();
    if (!previous) Engine::Log::Error("previousNode is missing on : " + parentPath + " Node " + Name());
    if (!next) Engine::Log::Error("NextNode is missing on : " + parentPath + " Node " + Name());
    if (!previous || !next) return;
    // Asked of the connector's object rather than of the connector, whose own creation may come later.
    nodeState = next->GetComponent<WaysControl>() ? NextPoint : PreviousPoint;
}

}  // namespace App::Vehicles

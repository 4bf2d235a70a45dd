#pragma once
// The handle by which the road network links its points: every node and every junction carries one. A car's route
// is a chain of connectors; one that belongs to a junction makes the car choose a way there. The connector's
// object name is a number: a car that turns into a street at a connector named "1" (or less) runs along the
// nodes' next links, at "2" or more along their previous links.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace App::Vehicles {

class Node;
class WaysControl;

class NodeConnector : public Engine::Behaviour {
public:
    // Found on creation on the connector's own object; at most one of them is set.
    Engine::Ref<WaysControl> waysControl;
    Engine::Ref<Node> node;

    // The object's name read as an integer (0 when it is not one).
    int Number() const;

    void Awake() override;
};

}  // namespace App::Vehicles

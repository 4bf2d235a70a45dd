#pragma once
// The scene-wide list of traffic nodes, from which street traffic picks its destinations: every Node below this
// object, collected on creation.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace App::Vehicles {

class Node;

class TrafficNodes : public Engine::Behaviour {
public:
    std::vector<Engine::Ref<Node>> nodes;

    // A uniformly random node of the list (the world's seeded random numbers); nullptr when there is none.
    Node* GetRandomNode();

    void Awake() override;
};

}  // namespace App::Vehicles

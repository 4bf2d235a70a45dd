#pragma once
// A point of the road network that street traffic drives through. The links between nodes, lanes and junction
// data arrive with the road network; the driver framework only needs nodes to exist and be listed.
#include "engine/core/Component.h"

namespace App::Vehicles {

class Node : public Engine::Behaviour {};

}  // namespace App::Vehicles

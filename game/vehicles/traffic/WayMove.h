#pragma once
// Which way a traffic car runs along the node chain of its street: towards the nodes' next links (Right) or
// their previous links (Left).
#include <cstdint>

namespace App::Vehicles {

enum class WayMove : int32_t { Center = 1, Right = 2, Left = 3 };

}  // namespace App::Vehicles

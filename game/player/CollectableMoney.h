#pragma once
// A money pick-up lying in the world, worth `value` coins to whoever collects it first.
#include <cstdint>

#include "game/core/Collectable.h"

namespace App::Player {

class CollectableMoney : public Collectable {
public:
    int32_t value = 0;
};

}  // namespace App::Player

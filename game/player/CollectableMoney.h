#pragma once
// A money pick-up lying in the world, worth `value` coins to whoever collects it.
#include <cstdint>

#include "engine/core/Component.h"

namespace App::Player {

class CollectableMoney : public Engine::Behaviour {
public:
    int32_t value = 0;
};

}  // namespace App::Player

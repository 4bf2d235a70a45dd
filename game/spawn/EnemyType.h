#pragma once
// Which of the population's pools a person comes from.
#include <cstdint>

namespace App::Spawn {

enum class EnemyType : int32_t {
    Civil = 0,
    Police = 1,
    Rescuer = 2,
};

}  // namespace App::Spawn

#pragma once
// How a pedestrian answers the player: a brave one fights back, a fearful one runs, an officer also goes after a
// wanted player unprovoked.
#include <cstdint>

namespace App::AI {

enum class AITemperament : int32_t {
    Brave = 0,
    Fearful = 1,
    Policeman = 2,
};

const char* AITemperamentName(AITemperament temperament);

}  // namespace App::AI

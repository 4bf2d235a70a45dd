#pragma once
// How fast a walker follows its path.
#include <cstdint>

namespace App::AI {

enum class NavmeshWalkerSpeed : int32_t { Walk = 0, Run = 1, RunFast = 2 };

}  // namespace App::AI

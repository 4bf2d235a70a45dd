#pragma once
// Which icon marks a mission's target on the map. The values are shared with the missions.
#include <cstdint>

namespace App::GUI {

enum class TargetCursorType : int32_t { None = 0, Taxi = 1, Fire = 2, Ambulance = 3 };

}  // namespace App::GUI

#pragma once
// How fast a walker moves its character: the magnitude of the move it hands the locomotion, in the locomotion's
// input scale (1 is full speed), which is also the speed its navigation agent plans with.
#include <cstdint>

namespace App::AI {

enum class NavmeshWalkerSpeed : int32_t { Stand = 0, Walk = 1, Run = 2, RunFast = 3 };

// Values outside the enumeration stand still.
float MoveMagnitude(NavmeshWalkerSpeed speed);
const char* NavmeshWalkerSpeedName(NavmeshWalkerSpeed speed);

}  // namespace App::AI

#pragma once
// What a junction's lights tell the cars at one of its stop lines: drive on, the change-over between two phases,
// or stop.
#include <cstdint>

namespace App::Vehicles {

enum class TrafficMode : int32_t { Go = 1, Wait = 2, Stop = 3 };

}  // namespace App::Vehicles

#pragma once

namespace App::Player {

// The powers' designer fields and animation-event entry points (melee, flight, climbing, rope).
void RegisterPowerTypes();

}  // namespace App::Player

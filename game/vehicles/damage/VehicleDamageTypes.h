#pragma once

namespace App::Vehicles {

// Vehicle damage and effects: the engine fires and the explosion, wrecks, breakable street items, skid marks and
// the light bars.
void RegisterVehicleDamageTypes();

}  // namespace App::Vehicles

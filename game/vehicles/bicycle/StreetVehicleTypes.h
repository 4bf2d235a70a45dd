#pragma once

namespace App::Vehicles::Bicycle {

// The bicycle's and the gyroboard's own components: their modes, crashes, controllers and the bicycle's animation.
void RegisterStreetVehicleTypes();

}  // namespace App::Vehicles::Bicycle

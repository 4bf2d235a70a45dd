#pragma once

namespace App::Vehicles {

// The vehicle hub, the drivers a character carries, the car's own components and the vehicles' report section.
void RegisterVehicleTypes();

}  // namespace App::Vehicles

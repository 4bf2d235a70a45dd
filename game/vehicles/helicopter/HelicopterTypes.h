#pragma once

namespace App::Vehicles {

// The helicopter: its manager, flight stick and controls, rotor, crash, and the police helicopter's circuit.
void RegisterHelicopterTypes();

}  // namespace App::Vehicles

#pragma once

namespace App::Vehicles {

// The police helicopter's weapons: its fighting, the gun mount and the point it aims at, the line of fire and the
// explosion that leaves its burnt wreck.
void RegisterEnemyHelicopterTypes();

}  // namespace App::Vehicles

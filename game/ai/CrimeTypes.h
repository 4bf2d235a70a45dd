#pragma once
// Registers the components of aggression, scanning, the body and fire monitors, crime and the police.

namespace App::AI {
void RegisterCrimeTypes();
}

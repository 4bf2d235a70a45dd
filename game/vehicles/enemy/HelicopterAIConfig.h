#pragma once
// How the police helicopter fights, set per template: how far its line of fire reaches, how long a burst of the
// nose gun lasts and the pause after it, and how often the rocket launchers fire while the player is in the line
// of fire.
#include "engine/core/Component.h"

namespace App::Vehicles {

class HelicopterAIConfig : public Engine::Behaviour {
public:
    float maxAimDistance = 300.0f;
    float maxShootingDuration = 3.0f;
    float delayAfterShooting = 2.0f;
    float rocketsPerMinute = 6.0f;
};

}  // namespace App::Vehicles

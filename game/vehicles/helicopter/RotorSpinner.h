#pragma once
// Spins its object about a local axis while enabled (a helicopter's rotor); disabled it stands still where it
// stopped.
#include "engine/core/Component.h"

namespace App::Vehicles {

class RotorSpinner : public Engine::Behaviour {
public:
    Engine::Vec3 axis{0.0f, 1.0f, 0.0f};
    float degreesPerSecond = 1080.0f;

    void Update() override;
};

}  // namespace App::Vehicles

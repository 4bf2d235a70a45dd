#pragma once
// Turns its object about a local axis at a steady rate: a wheel, a pedal crank, a rotor.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace App::Vehicles::Bicycle {

class Spinner : public Engine::Behaviour {
public:
    // Degrees per second about `axis` (in the object's own frame); negative turns the other way.
    float rate = 0.0f;
    Engine::Vec3 axis{1.0f, 0.0f, 0.0f};

    void Update() override;
};

}  // namespace App::Vehicles::Bicycle

#pragma once
// A jolt as soon as the object exists: before its first frame its rigid body, if it has one, takes an explosion
// impulse of `power` (N·s) centred on the object itself, lifted as blasts lift (upward modifier 3). A wreck that
// carries it hops as the car it replaces goes up.
#include "engine/core/Component.h"

namespace App::Vehicles {

class odkopVehicle : public Engine::Behaviour {
public:
    static constexpr float UpwardsModifier = 3.0f;

    float radius = 5.0f;
    float power = 1000.0f;

    void Start() override;
};

}  // namespace App::Vehicles

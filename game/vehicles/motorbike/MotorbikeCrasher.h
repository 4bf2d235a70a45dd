#pragma once
// Throws the rider off a motorbike in a hard crash. It remembers the bike's velocity every physics step; on a
// collision whose impulse, taken in the bike's frame without its vertical part, exceeds `commonCrashImpulse`
// (or `vehicleCrashImpulse` when what it hit is tagged "Vehicle"), the rider is thrown off where it sits and its
// ragdoll flies on with the velocity the bike had before the hit. Lighter knocks leave the rider seated.
// Impulses in N·s.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace Engine {
class Rigidbody;
}

namespace App::Vehicles {
class VehicleComponents;
}

namespace App::Vehicles::Motorbike {

class MotorbikeCrasher : public Engine::Behaviour {
public:
    // Designer data.
    float commonCrashImpulse = 5000.0f;
    float vehicleCrashImpulse = 4000.0f;

    Engine::Ref<Engine::Rigidbody> _body;
    Engine::Vec3 lastVelocity{0.0f};
    Engine::Ref<VehicleComponents> Components;

    // Whether a hit with this impulse (world space) on something so tagged throws the rider.
    bool ThrowsRider(const Engine::Vec3& impulse, bool otherIsVehicle) const;

    void Awake() override;
    void FixedUpdate() override;
    void OnCollisionEnter(const Engine::Collision& collision) override;
};

}  // namespace App::Vehicles::Motorbike

#pragma once
// Throws the rider off a street vehicle in a crash and when the vehicle is hurt badly, and lets the vehicle fall.
// Ridden by a pedestrian, the vehicle is moved by its agent and only a car hitting it faster than 7 km/h (against
// the agent's velocity) counts; otherwise the horizontal impulse of the hit in the vehicle's frame must exceed
// 800 N s, or 600 N s when it was a car. The rider flies on with the vehicle's velocity from before the hit.
// Damage of more than CriticalDamage at once throws the rider away from the player at 15 m/s, hurts the rider as
// much, and pushes the vehicle the same way.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace Engine {
class NavMeshAgent;
class Rigidbody;
}  // namespace Engine
namespace App {
class Health;
}
namespace App::Vehicles {
class VehicleComponents;
}

namespace App::Vehicles::Bicycle {

class StreetVehicleModesHelper;

class StreetVehicleCrasher : public Engine::Behaviour {
public:
    static constexpr float CriticalDamage = 50.0f;
    static constexpr float CarHitSpeedKmh = 7.0f;
    static constexpr float CrashImpulse = 800.0f;
    static constexpr float CarCrashImpulse = 600.0f;
    static constexpr float ThrowSpeed = 15.0f;  // m/s, a rider thrown by damage
    static constexpr float DamagePush = 50.0f;  // N s on the vehicle

    Engine::Ref<StreetVehicleModesHelper> streetVehicleModesHelper;
    Engine::Ref<Engine::NavMeshAgent> agent;
    Engine::Ref<Engine::Rigidbody> _body;
    Engine::Ref<Health> health;
    Engine::Ref<VehicleComponents> Components;
    Engine::Vec3 lastVelocity{0.0f};
    Engine::Vec3 previousVelocity{0.0f};

    void Awake() override;
    void OnDestroy() override;
    void FixedUpdate() override;
    void OnCollisionEnter(const Engine::Collision& collision) override;

private:
    bool RiddenByPedestrian() const;
    void OnDamage(float damage, int damageType, Engine::GameObject* aggressor);
    // Throws the rider off where it is; the rider, or nullptr without one.
    Engine::GameObject* ThrowRiderOff();

    int damageToken = 0;
};

}  // namespace App::Vehicles::Bicycle

#pragma once
// What damage does to a car or motorbike. Above 80 % health it is intact; at or below, its engine smokes with a
// small fire (engineFire1); at or below 30 % the large fire burns instead (engineFire2). Water put the fire out
// (CoolDownFire, through the vehicle's FireManager): it stays out until the vehicle is hurt again, counting hurt
// from a second before the water did it. At 0 it explodes, once: whoever sits in it or is attached to a seat is
// thrown out beside the door and dies, the burned wreck takes its place with its pose and velocity (and, when a
// kick or the laser pushed the vehicle and `Car` is set, a throw along the player's view), and the vehicle is
// gone at the end of the frame.
//
// Receives "AddForceVehicle": a push along the player's view, remembered for the wreck.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/data/TemplateRef.h"
#include "game/core/IExplosion.h"

namespace Engine {
class GameObject;
class Transform;
}  // namespace Engine

namespace App {
class Health;
}

namespace App::Vehicles {

class AbstractVehicleDriver;
class VehicleComponents;

class VehicleExplosion : public Engine::Behaviour, public IExplosion {
public:
    // Health fractions of the two fires.
    static constexpr float SmallFireBelow = 0.8f;
    static constexpr float LargeFireFrom = 0.3f;
    // Hurt this long before the water still counts as hurt after it (s).
    static constexpr float CoolDownGrace = 1.0f;
    // Impulse along the player's view on the wreck of a pushed vehicle (N·s).
    static constexpr float WreckPush = 15000.0f;

    // Designer data.
    Engine::TemplateRef burnedVehicleTemplate;
    Engine::Ref<Engine::GameObject> engineFire1;
    Engine::Ref<Engine::GameObject> engineFire2;
    Engine::Ref<Engine::Transform> wreckPosition;  // optional: where the wreck goes instead of the vehicle's root
    bool Car = true;                               // the wreck keeps a push the vehicle had

    Engine::Ref<Health> health;
    Engine::Ref<VehicleComponents> vehicleComponents;
    Engine::Ref<Engine::GameObject> burnedVehicle;
    bool AddForceVehicleBool = false;
    Engine::Ref<Engine::Transform> player;
    float fireCooledAt = -1.0f;
    bool initialized = false;

    // Either engine fire burns.
    bool IsInFire();
    // Water has put the fire out now.
    void CoolDownFire();
    // The "AddForceVehicle" message.
    void AddForceVehicle(float power);
    // Throws out and kills the passenger (and whoever is attached to the passenger's seat).
    void KickOffPassenger();
    void Explode() override;
    bool Exploded() const { return exploded; }

    void Awake() override;
    void Update() override;

private:
    void UpdateEngineFire();
    void KickOffDriver();
    // Throws out and kills the first character tagged "Player" or "Enemy" still attached below `seat`.
    void KillAttached(Engine::Transform* seat);
    Engine::Transform* Player();

    bool exploded = false;
};

}  // namespace App::Vehicles

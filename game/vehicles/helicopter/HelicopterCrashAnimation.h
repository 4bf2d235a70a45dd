#pragma once
// A helicopter whose health reaches nothing goes down: it stops following its circuit, its rotor burns
// (`rotorFireGO`), gravity takes it with the body's drag set to `bodyDrag` and `bodyAngularDrag`, it is set
// spinning about its mast and its rotations are let go; its door handle goes (nobody gets in any more) and, for the
// player's helicopter, the helicopters' ground collider too. `explosionDelay` later, or at once when it hits
// something hard (an impulse over ExplosionImpuls per kilogram), it explodes: whoever sits in it is thrown out
// and dies, the helicopter's explosion shows its wreck, the wreck's removal starts and the sound stops.
// A part the helicopter does not have (the police helicopter has no handle, no ground collider of its own, no
// circuit follower when it is the player's) is skipped.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/core/DurationTimer.h"

namespace Engine {
class AudioSource;
class GameObject;
class Rigidbody;
}  // namespace Engine

namespace App {
class Health;
}

namespace App::Vehicles {

class VehicleComponents;
class WreckDestroyer;

class HelicopterCrashAnimation : public Engine::Behaviour {
public:
    // Impulse per kilogram (m/s) of a hit that blows a falling helicopter up at once.
    static constexpr float ExplosionImpuls = 5.0f;
    // The spin given as the crash starts, degrees per second squared about the mast, as an acceleration.
    static constexpr float SpinTorque = 100.0f;

    float bodyDrag = 0.1f;
    float bodyAngularDrag = 0.1f;
    float explosionDelay = 5.0f;
    Engine::Ref<Engine::GameObject> rotorFireGO;
    Engine::Ref<Engine::Rigidbody> _body;
    Engine::Ref<Engine::AudioSource> audioSource;
    Engine::Ref<Health> health;
    Engine::Ref<Engine::Behaviour> explosion;  // the helicopter's IExplosion
    Engine::Ref<VehicleComponents> vehicleComponents;
    Engine::Ref<WreckDestroyer> wreckDestroyer;
    DurationTimer explosionTimer;
    bool running = false;
    bool exploded = false;

    bool Running() const { return running; }
    bool Exploded() const { return exploded; }

    void Update() override;
    void OnCollisionEnter(const Engine::Collision& collision) override;

protected:
    void Awake() override;

private:
    void StartCrash();
    void Explode();
};

}  // namespace App::Vehicles

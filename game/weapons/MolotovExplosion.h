#pragma once
// The molotov cocktail once thrown: it breaks on a hard enough impact, or after a delay, and its fire sets alight
// the people and the drivers of vehicles within its radius and hurts the vehicles themselves (bicycles and
// gyroboards apart). The broken bottle lies inert, burning, until the pool takes it back.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/core/DurationTimer.h"
#include "game/spawn/IResetable.h"

namespace Engine {
class Rigidbody;
class Collider;
}  // namespace Engine

namespace App::Weapons {

class MolotovExplosion : public Engine::Behaviour, public Spawn::IResetable {
public:
    static constexpr float VehicleDamage = 150.0f;

    // Designer data.
    float explosionRadius = 10.0f;
    float explosionDelay = 3.0f;
    float minimalExplosionImpulse = 5.0f;
    Engine::Ref<Engine::GameObject> unbreakedObject;
    Engine::Ref<Engine::GameObject> explosionObject;

    // The thrower, set at the throw.
    Engine::Ref<Engine::GameObject> owner;

    void Explode();
    bool Exploded() const { return exploded; }
    void ResetStates() override;

    void Awake() override;
    void OnEnable() override;
    void Update() override;
    void OnCollisionEnter(const Engine::Collision& collision) override;
    void OnCollisionStay(const Engine::Collision& collision) override;

private:
    void OnHit(const Engine::Collision& collision);

    Engine::Ref<Engine::Rigidbody> _body;
    Engine::Ref<Engine::Collider> _collider;
    DurationTimer explosionTimer;
    bool exploded = false;
};

}  // namespace App::Weapons

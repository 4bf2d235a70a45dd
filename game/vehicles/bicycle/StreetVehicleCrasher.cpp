/*
 * Parts rider and vehicle on two paths, a physics contact and a damage event from Health, which
 * both end in ThrowRiderOff and the free mode. FixedUpdate samples the velocity each physics step,
 * and the contact path relies on that sample because the hit has already changed the body's own
 * velocity. The current mode decides where the sample comes from and which threshold applies.
 */
#include "game/vehicles/bicycle/StreetVehicleCrasher.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/Collision.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/physics/Rigidbody.h"
#include "game/core/ComponentLookupExtensions.h"
#include "game/core/Health.h"
#include "game/core/PlayerCharacter.h"
#include "game/core/Tags.h"
#include "game/player/RagdollHelper.h"
#include "game/vehicles/AbstractVehicleDriver.h"
#include "game/vehicles/VehicleComponents.h"
#include "game/vehicles/bicycle/StreetVehicleModesHelper.h"

namespace App::Vehicles::Bicycle {

void StreetVehicleCrasher::Awake() {
    if (!streetVehicleModesHelper) streetVehicleModesHelper.Reset(GetComponentSafe<StreetVehicleModesHelper>(*this));
    if (!agent) agent.Reset(GetComponent<Engine::NavMeshAgent>());
    if (!_body) _body.Reset(GetComponentSafe<Engine::Rigidbody>(*this));
    if (!Components) Components.Reset(GetComponentSafe<VehicleComponents>(*this));
    if (!health) health.Reset(GetComponent<Health>());
    if (Health* h = health.Get())
        damageToken = h->OnDamage.Subscribe(this, [this](float damage, int type, Engine::GameObject* aggressor) {
            OnDamage(damage, type, aggressor);
        });
}

// The handler captures this, so it must be gone before the component is.
void StreetVehicleCrasher::OnDestroy() {
    if (Health* h = health.Get()) h->OnDamage.Unsubscribe(damageToken);
}

bool StreetVehicleCrasher::RiddenByPedestrian() const {
    const StreetVehicleModesHelper* modes = streetVehicleModesHelper.Get();
    return modes && modes->Mode() == StreetVehicleMode::AI;
}

void StreetVehicleCrasher::FixedUpdate() {
    previousVelocity = lastVelocity;
    if (RiddenByPedestrian()) {
        Engine::NavMeshAgent* a = agent.Get();
        // In AI mode the body's position is frozen, so the motion is read from the agent; one that
        // is off counts as standing still.
        lastVelocity = a && a->IsActiveAndEnabled() ? a->Velocity() : Engine::Vec3(0.0f);
    } else if (const Engine::Rigidbody* body = _body.Get()) {
        lastVelocity = body->Velocity();
    }
}

Engine::GameObject* StreetVehicleCrasher::ThrowRiderOff() {
    VehicleComponents* vehicle = Components.Get();
    // An empty vehicle gives nullptr, and the callers still set it free.
    if (!vehicle || !vehicle->driver) return nullptr;
    AbstractVehicleDriver* rider = vehicle->KickOffCurrentDriver(false);
    return rider ? &rider->GetGameObject() : nullptr;
}

void StreetVehicleCrasher::OnCollisionEnter(const Engine::Collision& collision) {
    const Engine::Collider* other = collision.collider.Get();
    const bool byCar = other && other->GetGameObject().CompareTag(Tags::Vehicle);
    if (RiddenByPedestrian()) {
        if (!byCar) return;
        const Engine::Rigidbody* car = collision.rigidbody.Get();
        const Engine::Vec3 carVelocity = car ? car->Velocity() : Engine::Vec3(0.0f);
        // The difference of velocities counts, so a car keeping pace alongside does nothing. 2 m/s
        // is 7.2 km/h and throws the rider; 1.9 m/s is 6.84 and does not.
        if (glm::length(lastVelocity - carVelocity) * 3.6f <= CarHitSpeedKmh) return;
    } else {
        Engine::Vec3 local = GetTransform().InverseTransformDirection(collision.impulse);
        // Vertical impulse, as from a landing, is left out: (300, 2000, 400) counts as 500, below
        // both limits.
        local.y = 0.0f;
        if (glm::length(local) <= (byCar ? CarCrashImpulse : CrashImpulse)) return;
    }
    if (Engine::GameObject* rider = ThrowRiderOff())
        if (auto* ragdoll = rider->GetComponent<Player::RagdollHelper>()) ragdoll->SetRagdollVelocity(lastVelocity);
    if (StreetVehicleModesHelper* modes = streetVehicleModesHelper.Get()) modes->SetFreeState();
}

void StreetVehicleCrasher::OnDamage(float damage, int damageType, Engine::GameObject* aggressor) {
    // Each event is judged alone: two of 30 do not add up, and exactly 50 is not enough.
    if (damage <= CriticalDamage) return;
    // Up remains the direction when the vehicle's own object carries the player tag or there is no
    // player character.
    Engine::Vec3 direction = Engine::Math::Up;
    const Health* own = health.Get();
    if (!(own && own->GetGameObject().CompareTag(Tags::Player)))
        if (Engine::GameObject* player = CurrentPlayerCharacter())
            direction = Engine::Math::Normalized(GetTransform().Position() - player->GetTransform().Position());
    if (Engine::GameObject* rider = ThrowRiderOff()) {
        if (Health* riderHealth = rider->GetComponent<Health>()) riderHealth->ApplyDamage(damage, damageType, aggressor);
        if (auto* ragdoll = rider->GetComponent<Player::RagdollHelper>()) ragdoll->SetRagdollVelocity(direction * ThrowSpeed);
    }
    // Must come before the push: AI mode freezes the body's position, and the free mode lifts that
    // constraint.
    if (StreetVehicleModesHelper* modes = streetVehicleModesHelper.Get()) modes->SetFreeState();
    if (Engine::Rigidbody* body = _body.Get()) body->AddForce(direction * DamagePush, Engine::ForceMode::Impulse);
}

}  // namespace App::Vehicles::Bicycle

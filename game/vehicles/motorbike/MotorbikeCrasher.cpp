/*
 * Collision handling works in three steps: FixedUpdate stores the body's velocity,
 * OnCollisionEnter lets ThrowsRider judge the impulse, and the ragdoll of a thrown rider gets the
 * stored value. The references are looked up in Awake, and a collision on a bike without a driver
 * does nothing.
 */
#include "game/vehicles/motorbike/MotorbikeCrasher.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "game/core/ComponentLookupExtensions.h"
#include "game/core/Tags.h"
#include "game/player/RagdollHelper.h"
#include "game/vehicles/AbstractVehicleDriver.h"
#include "game/vehicles/VehicleComponents.h"

namespace App::Vehicles::Motorbike {

void MotorbikeCrasher::Awake() {
    _body.Reset(GetComponentSafe<Engine::Rigidbody>(*this));
    Components.Reset(GetComponentSafe<VehicleComponents>(*this));
}

void MotorbikeCrasher::FixedUpdate() {
    if (const Engine::Rigidbody* body = _body.Get()) lastVelocity = body->Velocity();
}

bool MotorbikeCrasher::ThrowsRider(const Engine::Vec3& impulse, bool otherIsVehicle) const {
    Engine::Vec3 local = GetTransform().InverseTransformDirection(impulse);
    // Dropping the part along the bike's own up axis keeps a hard landing on the wheels from
    // counting as a crash. With the default limits, a sideways 4500 throws the rider only when the
    // other object is a vehicle.
    local.y = 0.0f;
    const float strength = Engine::Math::Magnitude(local);
    return strength > commonCrashImpulse || (otherIsVehicle && strength > vehicleCrashImpulse);
}

void MotorbikeCrasher::OnCollisionEnter(const Engine::Collision& collision) {
    VehicleComponents* vehicle = Components.Get();
    if (!vehicle || !vehicle->driver) return;
    const Engine::Collider* other = collision.GetCollider();
    const bool otherIsVehicle = other && other->GetGameObject().CompareTag(Tags::Vehicle);
    if (!ThrowsRider(collision.impulse, otherIsVehicle)) return;
    AbstractVehicleDriver* rider = vehicle->KickOffCurrentDriver(false);
    if (!rider) return;
    if (Player::RagdollHelper* ragdoll = rider->ragdollHelper.Get()) ragdoll->SetRagdollVelocity(lastVelocity);
}

}  // namespace App::Vehicles::Motorbike

/*
 * Drives the water jet while attack is held and applies its effect to what it strikes. Control
 * lengthens the reach, casts a ray along the jet, picks the nearest hit outside the truck and
 * hands the resolved entity to Douse. Releasing attack clears the jet and resets the reach, so the
 * next spray grows from zero again. Pulse carries over between calls and tilts the ray, which
 * makes the jet sweep up and down on a target.
 */
#include "game/vehicles/firetruck/Cannon.h"

#include <algorithm>
#include <limits>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/ParticleSystem.h"
#include "game/core/Health.h"
#include "game/core/WhoIs.h"
#include "game/player/RagdollHelper.h"
#include "game/vehicles/AbstractVehicleDriver.h"
#include "game/vehicles/VehicleComponents.h"
#include "game/weapons/FireManager.h"

namespace App::Vehicles {

void Cannon::Awake() {
    if (Engine::Transform* jet = waterFlowObject.Get()) jet->GetGameObject().SetActive(false);
}

void Cannon::Clear() {
    // Forgets the last target too, so lastHit does not outlive the spray.
    spraying = false;
    lastHit.Reset();
    if (Engine::Transform* jet = waterFlowObject.Get()) jet->GetGameObject().SetActive(false);
    if (Engine::ParticleSystem* water = waterFlowParticles.Get(); water && water->IsPlaying()) water->Stop();
}

void Cannon::Stretch(float length) {
    Engine::Transform* jet = waterFlowObject.Get();
    if (!jet) return;
    Engine::Vec3 scale = jet->LocalScale();
    // Length is the jet's local z scale; its width and height are kept.
    scale.z = length;
    jet->SetLocalScale(scale);
}

void Cannon::Control(bool attackPressed) {
    if (!attackPressed) {
        Clear();
        Distance = 0.0f;
        return;
    }
    spraying = true;
    const float dt = GetWorld().GetTime().DeltaTime();
    // Frame time scales the growth, so the reach grows at the same rate at any frame rate until it
    // meets MaxDistance.
    Distance = std::min(Distance + GrowthSpeed * dt, MaxDistance);
    Engine::Transform& barrel = GetTransform();
    // Pulse lowers the aim relative to the reach: with Distance + RayLead = 10 and Pulse = 1 the
    // ray dips about 5.7 degrees below the barrel, and less as the reach grows.
    const Engine::Vec3 direction =
        Engine::Math::Normalized(barrel.Forward() * (Distance + RayLead) - barrel.Up() * Pulse);
    if (debug)
        if (Engine::Transform* jet = waterFlowObject.Get()) jet->GetGameObject().SetActive(true);
    if (Engine::ParticleSystem* water = waterFlowParticles.Get(); water && !water->IsPlaying()) water->Play();

    // The nearest thing in the jet that is not the truck itself.
    Engine::Transform* self = barrel.Root();
    // Points into `hits`, so that vector must stay unchanged while this is in use.
    const Engine::RaycastHit* nearest = nullptr;
    const std::vector<Engine::RaycastHit> hits = Engine::Physics::RaycastAll(
        barrel.Position(), direction, Distance, layerMask, Engine::QueryTriggerInteraction::Ignore);
    for (const Engine::RaycastHit& hit : hits) {
        Engine::Collider* collider = hit.GetCollider();
        // Comparing roots leaves out the whole hierarchy of the truck, including anyone parented
        // to it.
        if (!collider || collider->GetTransform().Root() == self) continue;
        if (!nearest || hit.distance < nearest->distance) nearest = &hit;
    }
    // Cleared before the early returns, so lastHit names just an entity struck in this call.
    lastHit.Reset();
    if (!nearest) {
        Stretch(Distance);
        return;
    }
    if (debug) Stretch(nearest->distance);
    // Between the two limits PulseBool keeps its value, so Pulse runs up to PulseHigh, then down
    // to PulseLow, and so on. It moves just while the jet hits something, as a miss has returned
    // already.
    if (Pulse <= PulseLow) PulseBool = false;
    if (Pulse >= PulseHigh) PulseBool = true;
    Pulse += (PulseBool ? -PulseSpeed : PulseSpeed) * dt;

    const WhoIsResult who = WhoIs::Resolve(*nearest->GetCollider(), WhoIs::Masks().FiretruckWater);
    Engine::GameObject* entity = who.entityObject.Get();
    // A surface that resolves to no entity, still stops the jet and moves the pulse but is not
    // doused.
    if (!entity) return;
    lastHit.Reset(entity);
    Douse(*entity, who, barrel.Forward());
}

// The first matching kind decides and the rest are skipped, so the order of the tests matters for
// an entity that fits several.
void Cannon::Douse(Engine::GameObject& entity, const WhoIsResult& who, const Engine::Vec3& forward) {
    const WhoIsEntities& kinds = WhoIs::Entities();
    if (who.Compare(kinds.Vehicle)) {
        if (auto* fire = entity.GetComponent<Util::FireManager>()) fire->CoolDown(GetWorld().GetTime().FixedDeltaTime());
        return;
    }
    if (who.Compare(WhoIs::Masks().AllHumans)) {
        if (auto* ragdoll = entity.GetComponent<Player::RagdollHelper>()) {
            // The person must be a ragdoll before the push, which acts on the ragdoll's velocity.
            ragdoll->SetRagdolled(true);
            ragdoll->SetRagdollVelocity(forward * PersonSpeed);
        }
        return;
    }
    if (who.Compare(kinds.RagdollPart)) {
        if (auto* limb = entity.GetComponent<Engine::Rigidbody>()) limb->AddForce(forward * LimbForce);
        return;
    }
    if (who.Compare(WhoIs::Masks().AllStreetVehicles)) {
        auto* vehicle = entity.GetComponent<VehicleComponents>();
        // An empty vehicle is left alone. Unlike in an explosion, the rider is not killed outright
        // but swept along and hurt by RiderDamage.
        AbstractVehicleDriver* rider = vehicle && vehicle->driver ? vehicle->KickOffCurrentDriver(false) : nullptr;
        if (!rider) return;
        Engine::GameObject& person = rider->GetGameObject();
        if (auto* ragdoll = person.GetComponent<Player::RagdollHelper>()) ragdoll->SetRagdollVelocity(forward * PersonSpeed);
        if (auto* health = person.GetComponent<Health>()) health->ApplyDamage(RiderDamage, 0, nullptr);
    }
}

}  // namespace App::Vehicles

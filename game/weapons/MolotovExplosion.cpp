/*
 * Runs the thrown bottle from fuse to fire. A fuse starts whenever the component is enabled, and
 * either its end or a hard enough contact leads to the same one-time break. The break first deals
 * with what stands in the radius, igniting people and damaging vehicles, and then turns the bottle
 * into an inert, burning object. Resetting undoes each of those changes so that the object can be
 * thrown again, which means that a state changed in the break needs its counterpart in the reset.
 */
#include "game/weapons/MolotovExplosion.h"

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Decal.h"
#include "game/core/DamageTypes.h"
#include "game/core/Health.h"
#include "game/core/WhoIs.h"
#include "game/vehicles/VehicleComponents.h"
#include "game/weapons/HumanFireManager.h"

namespace App::Weapons {

namespace {
using Player::SkeletonEffect::HumanFireManager;
}

void MolotovExplosion::Awake() {
    _body.Reset(GetComponent<Engine::Rigidbody>());
    _collider.Reset(GetComponent<Engine::Collider>());
    if (Engine::GameObject* flames = explosionObject.Get()) flames->SetActive(false);
}

void MolotovExplosion::OnEnable() { explosionTimer.Run(explosionDelay); }

void MolotovExplosion::Update() {
    if (explosionTimer.Done()) Explode();
}

void MolotovExplosion::OnCollisionEnter(const Engine::Collision& collision) { OnHit(collision); }
void MolotovExplosion::OnCollisionStay(const Engine::Collision& collision) { OnHit(collision); }

void MolotovExplosion::OnHit(const Engine::Collision& collision) {
    // Contacts also reach a disabled component: a broken bottle breaks no more.
    if (!IsEnabled() || exploded) return;
    // The comparison is strict: with the default threshold of 5, an impulse of exactly 5 leaves
    // the bottle whole and 5.1 breaks it.
    if (Engine::Math::Magnitude(collision.impulse) > minimalExplosionImpulse) Explode();
}

void MolotovExplosion::Explode() {
    if (exploded) return;
    // Set before any damage is dealt, so a contact or call that comes back here while the loop
    // runs returns at once.
    exploded = true;
    // Damage can have side effects that destroy this very object; the reference is tested after
    // the loop, before members are touched again.
    Engine::Ref<MolotovExplosion> self(this);
    const Engine::Vec3 centre = GetTransform().Position();
    Engine::GameObject* thrower = owner.Get();
    const WhoIsMasks& masks = WhoIs::Masks();
    // Each collider counts on its own: a car with several colliders in reach is hurt once per collider.
    std::vector<Engine::Ref<Engine::Collider>> inReach;
    // The colliders are held by reference, not by raw pointer, because hurting one entity may
    // destroy colliders further down the list.
    for (Engine::Collider* c : Engine::Physics::OverlapSphere(centre, explosionRadius)) inReach.emplace_back(c);
    for (const auto& ref : inReach) {
        Engine::Collider* collider = ref.Get();
        if (!collider) continue;
        const WhoIsResult who = WhoIs::Resolve(*collider, masks.MolotovExplosion);
        Engine::GameObject* entity = who.entityObject.Get();
        if (!entity) continue;
        if (who.Compare(masks.AllRagdollableHumans)) {
            // People take no direct damage here; whatever the molotov does to them comes from
            // their own burning state.
            if (auto* fire = entity->GetComponent<HumanFireManager>()) fire->StartFire(thrower);
            continue;
        }
        if (const auto* vehicle = entity->GetComponent<Vehicles::VehicleComponents>())
            if (Engine::GameObject* driver = vehicle->GetPersonByCollider(collider))
                if (auto* fire = driver->GetComponent<HumanFireManager>()) fire->StartFire(thrower);
        // The damage comes last, so the vehicle's parts are no longer needed once it may have been
        // destroyed. A car with three colliders in reach takes 3 * 150 = 450.
        if (!who.Compare(masks.AllStreetVehicles))
            if (Health* health = entity->GetComponent<Health>()) health->ApplyDamage(VehicleDamage, DamageTypes::Shot, thrower);
    }
    if (!self) return;

    explosionTimer.Stop();
    // Kinematic and a trigger: the broken bottle stays where it broke and no longer blocks other
    // bodies.
    if (Engine::Rigidbody* body = _body.Get()) body->SetKinematic(true);
    if (Engine::Collider* collider = _collider.Get()) collider->SetTrigger(true);
    SetEnabled(false);
    if (Engine::GameObject* bottle = unbreakedObject.Get()) bottle->SetActive(false);
    if (Engine::GameObject* flames = explosionObject.Get()) {
        // The flames lie on the ground, whichever way the bottle came to rest.
        flames->GetTransform().SetRotation(Engine::Quat(1, 0, 0, 0));
        flames->SetActive(true);
        // Inactive children are included, and each mark is enabled and lit again, since the same
        // flames serve every throw of this object.
        for (Engine::Decal* mark : flames->GetComponentsInChildren<Engine::Decal>(true)) {
            mark->SetEnabled(true);
            mark->Ignite();
        }
    }
}

void MolotovExplosion::ResetStates() {
    exploded = false;
    owner.Reset();
    if (Engine::Rigidbody* body = _body.Get()) body->SetKinematic(false);
    if (Engine::Collider* collider = _collider.Get()) collider->SetTrigger(false);
    SetEnabled(true);
    if (Engine::GameObject* bottle = unbreakedObject.Get()) bottle->SetActive(true);
    if (Engine::GameObject* flames = explosionObject.Get()) flames->SetActive(false);
    // The fuse restarts here whether or not enabling the component above has already started it.
    explosionTimer.Run(explosionDelay);
}

}  // namespace App::Weapons

/*
 * Runs one flight of a pooled projectile, from leaving the pool to going back. OnEnable resets the
 * state of the flight, PrepareFlight switches off contact with the shooter, and then either a
 * contact callback or the fuse in Update leads to GoOff, which shows the effect, deals the blast
 * and removes the projectile. An explosive contact goes straight there, while a plain one damages
 * its target first. The goneOff flag closes all these routes until the next OnEnable; the ignored
 * collider pairs outlive it.
 */
#include "game/weapons/Damage.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "game/core/DamageTypes.h"
#include "game/core/Health.h"
#include "game/core/WhoIs.h"
#include "game/weapons/HitTarget.h"
#include "game/weapons/ProjectileImpactScheme.h"
#include "game/weapons/ProjectileRemoval.h"
#include "game/weapons/ShotTally.h"

namespace App::Weapons {

float Damage::Now() const { return GetWorld().GetTime().FrameTime(); }

void Damage::OnEnable() {
    // Taken from the pool: a new flight.
    timetemp = Now();
    checkedCollisionTransforms.clear();
    goneOff = false;
    prepared = false;
    // A copy keeps the motion it had when it went back; a new flight starts still, the launcher gives it speed.
    if (auto* body = GetComponent<Engine::Rigidbody>()) {
        body->SetVelocity(Engine::Vec3(0.0f));
        body->SetAngularVelocity(Engine::Vec3(0.0f));
    }
}

// Turns collisions back on for the pairs of the previous shooter. Either collider may be gone by
// now, so both references are tested before use.
void Damage::ReleaseIgnoredCollisions() {
    auto* physics = GetWorld().GetSystem<Engine::PhysicsWorld>();
    for (auto& [mine, theirs] : ignoredPairs)
        if (physics && mine && theirs) physics->IgnoreCollision(*mine.Get(), *theirs.Get(), false);
    ignoredPairs.clear();
}

void Damage::PrepareFlight() {
    // Set before the early returns, so a flight without an owner or physics world does not try
    // again at every step.
    prepared = true;
    Engine::GameObject* owner = Owner.Get();
    // The pairs outlast a stay in the pool: a copy that the same shooter fires again has nothing to do (switching
    // a pair re-files both bodies with the broadphase, which is not free).
    if (owner && ignoredOwner.Get() == owner && !ignoredPairs.empty()) return;
    ReleaseIgnoredCollisions();
    ignoredOwner.Reset(owner);
    auto* physics = GetWorld().GetSystem<Engine::PhysicsWorld>();
    if (!owner || !physics) return;
    std::vector<Engine::Collider*> mine = GetGameObject().GetComponentsInChildren<Engine::Collider>();
    if (mine.empty()) return;
    // Starting from the root covers the whole shooter even when the owner is a child object. Each
    // own collider is paired with each of the shooter's: 2 against 12 gives 24 pairs.
    Engine::Transform* root = owner->GetTransform().Root();
    for (Engine::Collider* theirs : root->GetGameObject().GetComponentsInChildren<Engine::Collider>(true))
        for (Engine::Collider* own : mine) {
            physics->IgnoreCollision(*own, *theirs, true);
            ignoredPairs.emplace_back(own, theirs);
        }
}

// A second guard behind the ignored pairs: it also covers shooter colliders that were not there
// when the pairs were made.
bool Damage::OwnedByShooter(const Engine::GameObject& go) const {
    const Engine::GameObject* owner = Owner.Get();
    if (!owner) return false;
    return go.GetTransform().IsChildOf(*owner->GetTransform().Root());
}

void Damage::FixedUpdate() {
    if (!prepared) PrepareFlight();
    // An entity is filtered only within one physics step, so the set starts empty at each.
    checkedCollisionTransforms.clear();
}

void Damage::Update() {
    // Without HitedActive a zero fuse is not "no fuse": the projectile goes off at its first
    // Update. With TimeActive 3 and a start at 12.0, it goes off at the first frame whose time is
    // 15.0 or later.
    if (goneOff || (HitedActive && TimeActive <= 0.0f)) return;
    if (Now() >= timetemp + TimeActive) GoOff(Effect);
}

// Triggers count only when they resolve to a street vehicle; other sensors let the projectile pass
// through. That is also why the metal effect can be used here without looking at the surface.
void Damage::OnTriggerEnter(Engine::Collider& other) {
    if (!HitedActive || goneOff || OwnedByShooter(other.GetGameObject())) return;
    const WhoIsResult who = WhoIs::Resolve(other, WhoIs::Masks().AllStreetVehicles, &checkedCollisionTransforms);
    if (who.IsEmpty() || !DoDamageCheck(*who.entityObject.Get())) return;
    if (Explosive) {
        GoOff(Effect);
        return;
    }
    ApplyNormalDamage(*who.entityObject.Get());
    const ProjectileImpactScheme* scheme = impactScheme.Get();
    GoOff(scheme ? scheme->metalImpact : Effect);
}

void Damage::OnCollisionEnter(const Engine::Collision& collision) {
    if (!HitedActive || goneOff) return;
    Engine::GameObject* other = collision.gameObject();
    if (!other || OwnedByShooter(*other)) return;
    // The tag comparison keeps projectiles of the same tag from setting each other off.
    if (!DoDamageCheck(*other) || other->Tag() == GetGameObject().Tag()) return;
    // Only the skipped flag is used. An empty result, such as a plain wall, must go on to the
    // impact below.
    const WhoIsResult who =
        WhoIs::ResolveCollision(collision, WhoIs::Masks().AllStreetVehicles, &checkedCollisionTransforms);
    if (who.skipped) return;  // counted in this step already
    if (Explosive) {
        GoOff(Effect);
        return;
    }
    // Chosen before the damage is dealt, so the effect matches the target as it was when hit.
    const Engine::TemplateRef effect = ResolveImpactEffect(collision, Effect, impactScheme.Get());
    ApplyNormalDamage(*other);
    GoOff(effect);
}

// Looks for a health on the touched object first and then asks HitTarget through its collider.
// Without either, nothing is hurt and no hit is tallied.
void Damage::ApplyNormalDamage(Engine::GameObject& target) {
    Health* health = target.GetComponent<Health>();
    if (!health)
        if (auto* collider = target.GetComponent<Engine::Collider>()) health = HitTarget::Of(*collider).health;
    if (!health) return;
    health->ApplyDamage(static_cast<float>(DamageAmount()), DamageTypes::Shot, Owner.Get());
    ShotTally::NoteHits(GetWorld(), Owner.Get());
}

ExplosionDamage Damage::Blast() const {
    ExplosionDamage blast;
    blast.damage = static_cast<float>(DamageAmount());
    blast.radius = ExplosionRadius;
    blast.force = ExplosionForce;
    blast.damageType = DamageTypes::Shot;
    blast.aggressor = Owner;
    blast.ignoreTags = IgnoreTag;
    blast.source.Reset(&GetGameObject());
    return blast;
}

void Damage::GoOff(const Engine::TemplateRef& effect) {
    if (goneOff) return;
    // Raised before the effect and the blast, so that anything they trigger cannot set this
    // projectile off again.
    goneOff = true;
    const Engine::Vec3 position = GetTransform().Position();
    PlaceEffect(effect, position, GetTransform().Rotation());
    if (Explosive) {
        const ExplosionDamage::Outcome outcome = Blast().Explode(GetWorld(), position);
        ShotTally::NoteHits(GetWorld(), Owner.Get(), outcome.entitiesHurt);
    }
    // Comes last because the steps above still read the projectile's pose, owner and blast
    // settings.
    ProjectileRemoval::Remove(GetGameObject());
}

}  // namespace App::Weapons

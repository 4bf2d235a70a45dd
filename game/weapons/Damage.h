#pragma once
// A projectile that flies and hurts what it touches: a bullet, a rocket, a grenade. On contact (or when its fuse
// runs out) it goes off: shows its effect, hurts the one thing it touched, or, when explosive, everything in its
// blast radius, and goes back to its pool.
//
// Everything a flight needs is set up each time the projectile leaves its pool (it is reused, so nothing may
// wait for a first frame): the fuse clock, the per-step set of touched entities, and its collisions with the
// shooter, which are switched off so that it never goes off in the shooter's own hands (and stay off while the
// same shooter keeps firing the copy).
#include <cstdint>
#include <unordered_set>
#include <vector>

#include "engine/data/DataAsset.h"
#include "game/weapons/DamageBase.h"
#include "game/weapons/ExplosionDamage.h"

namespace App::Weapons {

class ProjectileImpactScheme;

class Damage : public DamageBase {
public:
    Engine::AssetRef<ProjectileImpactScheme> impactScheme;
    bool Explosive = false;
    float ExplosionRadius = 20.0f;
    // Impulse at the blast's centre, N·s.
    float ExplosionForce = 1000.0f;
    // Contact sets it off; without it only the fuse does.
    bool HitedActive = true;
    // Fuse, seconds from leaving the pool; 0 with HitedActive means no fuse.
    float TimeActive = 0.0f;
    // When it left its pool.
    float timetemp = 0.0f;

    // Switches off its collisions with the shooter (the owner and every collider below the owner's root).
    // The launcher calls it once it has handed over the owner; a projectile nobody launched does it itself at
    // its first physics step.
    void PrepareFlight();
    // Shows `effect`, deals the blast when explosive, and goes back to the pool. Once per flight.
    void GoOff(const Engine::TemplateRef& effect);
    bool GoneOff() const { return goneOff; }
    // The blast this projectile deals when it goes off here.
    ExplosionDamage Blast() const;

    void OnEnable() override;
    void FixedUpdate() override;
    void Update() override;
    void OnTriggerEnter(Engine::Collider& other) override;
    void OnCollisionEnter(const Engine::Collision& collision) override;

private:
    bool OwnedByShooter(const Engine::GameObject& go) const;
    void ReleaseIgnoredCollisions();
    void ApplyNormalDamage(Engine::GameObject& target);
    float Now() const;

    // Entity roots counted in the current physics step.
    std::unordered_set<uint64_t> checkedCollisionTransforms;
    std::vector<std::pair<Engine::Ref<Engine::Collider>, Engine::Ref<Engine::Collider>>> ignoredPairs;
    Engine::Ref<Engine::GameObject> ignoredOwner;
    bool prepared = false;
    bool goneOff = false;
};

}  // namespace App::Weapons

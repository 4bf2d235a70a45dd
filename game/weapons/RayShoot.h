#pragma once
// A hit-scan bullet: one ray along its forward, resolved at once. It hurts whatever health the ray meets (the
// collider's own, or the one a limb or hit box redirects to), pushes that health's ragdoll, shows the impact
// effect chosen for the surface, draws its trail from the muzzle to the end of the shot and goes back to its
// pool LifeTime seconds later.
//
// The ray is cast each time the bullet leaves its pool: by the launcher once it has posed the bullet and handed
// over the shooter, or, for a bullet nobody launched, at its first frame.
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/data/DataAsset.h"
#include "engine/data/TemplateRef.h"
#include "game/core/DurationTimer.h"
#include "game/weapons/DamageBase.h"

namespace Engine {
class LineRenderer;
}

namespace App::Weapons {

class ProjectileImpactScheme;

class RayShoot : public DamageBase {
public:
    // Pellets with this object name push ragdolls ten times their damage.
    static constexpr const char* ShotgunBulletName = "ShotgunBullet";

    int Range = 10000;
    // End of the shot.
    Engine::Vec3 AimPoint{0.0f};
    // Impact effect without a scheme (and at the end of a miss).
    Engine::TemplateRef Explosion;
    Engine::AssetRef<ProjectileImpactScheme> impactScheme;
    float LifeTime = 1.0f;
    Engine::Ref<Engine::LineRenderer> Trail;

    // Casts the ray and deals the hit; once per flight.
    void Fire();
    bool Fired() const { return fired; }
    // What the last ray struck: a health was hurt.
    bool HitHealth() const { return hitHealth; }

    void OnEnable() override;
    void Update() override;

private:
    bool fired = false;
    bool hitHealth = false;
    DurationTimer lifeTimer;
};

}  // namespace App::Weapons

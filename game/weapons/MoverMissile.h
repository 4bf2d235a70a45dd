#pragma once
// Flies a homing projectile: it turns towards its target, drops a target that leaves its forward cone, and, as
// a seeker, after DurationLock frames picks the nearest target in its cone itself. It goes off (when it has a
// Damage part) half a second before its LifeTime ends, hit or not.
//
// Its velocity is forward * Speed * step length each physics step, so Speed is in metres per second per
// step-per-second: at the game's 50 steps a second a Speed of 2500 flies at 50 m/s. Speed, the life clock and the
// lock state start afresh each time it leaves the pool.
#include <string>

#include "engine/core/Math.h"
#include "game/core/DurationTimer.h"
#include "game/weapons/WeaponBase.h"

namespace App::Weapons {

class MoverMissile : public WeaponBase {
public:
    // Turn rate towards the target, per second (a fraction of the remaining turn).
    float Damping = 3.0f;
    float Speed = 80.0f;
    float SpeedMax = 80.0f;
    float SpeedMult = 1.0f;
    Engine::Vec3 Noise{20.0f, 20.0f, 20.0f};
    // Least cosine between the nose and the target to keep (or take) it.
    float TargetLockDirection = 0.5f;
    int DistanceLock = 70;
    // Frames before a seeker looks for a target itself.
    int DurationLock = 40;
    bool Seeker = false;
    float LifeTime = 5.0f;
    bool locked = false;
    int timetorock = 0;
    // When it left the pool.
    float timeCount = 0.0f;

    void Awake() override;
    void OnEnable() override;
    void Update() override;
    void FixedUpdate() override;

private:
    Engine::Vec3 AimPointOf(const Engine::GameObject& aimed) const;

    float launchSpeed = 80.0f;
    bool wentOff = false;
    DurationTimer lifeTimer;
};

}  // namespace App::Weapons

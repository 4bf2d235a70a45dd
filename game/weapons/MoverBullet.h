#pragma once
// Moves a projectile straight along its forward at Speed, which grows by SpeedMult per second up to SpeedMax;
// a physically pushed projectile only turns its nose along its velocity. Goes back to its pool Lifetime seconds
// after it left it. Speed and the life clock start afresh each time it leaves the pool.
#include "game/core/DurationTimer.h"
#include "game/weapons/WeaponBase.h"

namespace App::Weapons {

class MoverBullet : public WeaponBase {
public:
    int Lifetime = 5;
    float Speed = 80.0f;
    float SpeedMax = 80.0f;
    float SpeedMult = 1.0f;

    void Awake() override;
    void OnEnable() override;
    void Update() override;
    void FixedUpdate() override;

private:
    float launchSpeed = 80.0f;
    DurationTimer lifeTimer;
};

}  // namespace App::Weapons

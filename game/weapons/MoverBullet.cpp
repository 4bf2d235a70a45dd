/*
 * Drives the projectile's velocity in physics steps and its lifetime in frames, starting both
 * afresh on each enabling.
 */
#include "game/weapons/MoverBullet.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/Rigidbody.h"
#include "game/weapons/ProjectileRemoval.h"

namespace App::Weapons {

// Keeps the configured speed, because flight raises Speed itself and a reused projectile must not
// start at its last one.
void MoverBullet::Awake() { launchSpeed = Speed; }

void MoverBullet::OnEnable() {
    Speed = launchSpeed;
    lifeTimer.Run(static_cast<float>(Lifetime));
}

void MoverBullet::Update() {
    if (lifeTimer.Done()) {
        lifeTimer.Stop();
        ProjectileRemoval::Remove(GetGameObject());
    }
}

void MoverBullet::FixedUpdate() {
    Engine::Rigidbody* body = GetComponent<Engine::Rigidbody>();
    if (!body) return;
    const float step = GetWorld().GetTime().DeltaTime();
    if (PhysicalProjectile) {
        const Engine::Vec3 velocity = body->Velocity();
        // Near standstill the direction is meaningless, so the nose keeps its heading.
        if (glm::length(velocity) > 1e-3f) GetTransform().SetForward(glm::normalize(velocity));
    } else {
        body->SetVelocity(GetTransform().Forward() * Speed);
    }
    if (Speed < SpeedMax) Speed += SpeedMult * step;
}

}  // namespace App::Weapons

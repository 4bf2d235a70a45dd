/*
 * Decides each frame whether the helicopter's guns fire. Awake finds the config and the gun ray,
 * Start the player and the shot counters. Update casts the ray, runs the nose gun's burst clock or
 * its pause, and then rolls for rockets. Its early returns matter: the rocket roll is reached just
 * while the ray hits the player.
 */
#include "game/vehicles/enemy/HelicopterAI.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "game/ai/ServicesReport.h"
#include "game/core/ComponentLookupExtensions.h"
#include "game/core/Health.h"
#include "game/core/MathHelper.h"
#include "game/core/ServiceLocator.h"
#include "game/core/Tags.h"
#include "game/vehicles/enemy/EnemyGunRaycast.h"
#include "game/vehicles/enemy/HelicopterAIConfig.h"
#include "game/weapons/WeaponController.h"
#include "game/weapons/WeaponLauncher.h"

namespace App::Vehicles {

void HelicopterAI::Awake() {
    config.Reset(GetComponentSafe<HelicopterAIConfig>(*this));
    gunRaycast.Reset(GetComponentInChildren<EnemyGunRaycast>(true));
    if (!gunRaycast) LogComponentMissing("in the children of", "EnemyGunRaycast", Name());
    AI::ServicesReport::Register(GetWorld());
}

void HelicopterAI::Start() {
    FindPlayer(true);
    for (const auto* slot : {&midlleWeaponController, &leftWeaponController, &rightWeaponController})
        if (const Guns::WeaponController* weapon = slot->Get())
            for (const auto& launcher : weapon->WeaponLists)
                if (Weapons::WeaponLauncher* gun = launcher.Get()) {
                    // The slot's address tells nose gun from launchers, so each shot lands in the
                    // right counter.
                    const bool rocket = slot != &midlleWeaponController;
                    gun->RegisterOnShot(this, [this, rocket] { ++(rocket ? rocketsFired : roundsFired); });
                }
}

void HelicopterAI::FindPlayer(bool showError) {
    Engine::GameObject* player = ServiceLocator::GetTaggedObject(Tags::Player, showError);
    if (!player) return;
    playerTransform.Reset(&player->GetTransform());
    playerHealth.Reset(player->GetComponentInChildren<Health>(true));
}

void HelicopterAI::Fire(Guns::WeaponController* weapon, const Engine::Vec3& at) {
    if (!weapon) return;
    weapon->GetTransform().LookAt(at);
    weapon->LaunchWeapon();
}

void HelicopterAI::Update() {
    // Cleared first, so every early return below reports a silent nose gun.
    firing = false;
    // A switched or respawned character is a new object.
    if (!playerTransform || !playerHealth) FindPlayer(false);
    Health* health = playerHealth.Get();
    const Engine::Transform* player = playerTransform.Get();
    const HelicopterAIConfig* settings = config.Get();
    const EnemyGunRaycast* ray = gunRaycast.Get();
    // The burst clock and the pause timer are left as they are, so they carry over to the next
    // player.
    if (!health || !player || !settings || !ray || health->GetCurrentHealth() == 0.0f) {
        inLineOfFire = false;
        return;
    }
    const float dt = GetWorld().GetTime().DeltaTime();
    const bool hit = ray->HitPlayer(settings->maxAimDistance);
    inLineOfFire = hit;
    const Engine::Vec3 aim = player->Position() + Engine::Vec3(0.0f, AimHeight, 0.0f);

    if (delayAfterShootingTimer.Running()) {
        // The timer is stopped before the hit test, so a pause ends even while the player is
        // hidden. The nose gun resumes on the following frame.
        if (delayAfterShootingTimer.Done()) delayAfterShootingTimer.Stop();
        if (!hit) return;
    } else {
        if (!hit) {
            // With a 3 s limit, 2 s of fire and then 1 s without a hit leave 1 s on the clock, so
            // 2 s of burst remain.
            shootDuration = std::max(0.0f, shootDuration - dt);
            return;
        }
        shootDuration += dt;
        firing = true;
        Fire(midlleWeaponController.Get(), aim);
        // Checked after firing, so the frame that passes the limit still shoots, and then goes on
        // to the rocket roll.
        if (shootDuration > settings->maxShootingDuration) {
            delayAfterShootingTimer.Run(settings->delayAfterShooting);
            shootDuration = 0.0f;
        }
    }

    // At 6 a minute and a frame of 0.02 s, this averages 6 / 60 * 0.02 = 0.002 pairs a frame.
    if (MathHelper::HitProbabilityPerMinute(settings->rocketsPerMinute, dt)) {
        // Counts the order to fire, even if a launcher is missing; rocketsFired counts the shots
        // themselves.
        ++rocketPairs;
        Fire(leftWeaponController.Get(), aim);
        Fire(rightWeaponController.Get(), aim);
    }
}

}  // namespace App::Vehicles

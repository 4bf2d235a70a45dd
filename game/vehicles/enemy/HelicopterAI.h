#pragma once
// The police helicopter's weapons. While the ray from its gun mount hits the player, the nose gun fires in bursts
// of at most maxShootingDuration seconds with a pause of delayAfterShooting after each; losing the player drains
// the burst's clock back toward 0, so a burst broken off for a second resumes with a second less on it. While the
// player is in the line of fire (pauses included) the two rocket launchers fire a pair at random moments,
// rocketsPerMinute times a minute on average. A dead player is left alone.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/core/DurationTimer.h"

namespace Engine {
class Transform;
}
namespace App {
class Health;
}
namespace App::Guns {
class WeaponController;
}

namespace App::Vehicles {

class EnemyGunRaycast;
class HelicopterAIConfig;

class HelicopterAI : public Engine::Behaviour {
public:
    // Where the guns aim above the player's feet, m.
    static constexpr float AimHeight = 1.0f;

    Engine::Ref<Guns::WeaponController> midlleWeaponController;
    Engine::Ref<Guns::WeaponController> leftWeaponController;
    Engine::Ref<Guns::WeaponController> rightWeaponController;
    Engine::Ref<HelicopterAIConfig> config;
    Engine::Ref<EnemyGunRaycast> gunRaycast;
    Engine::Ref<Engine::Transform> playerTransform;
    Engine::Ref<Health> playerHealth;
    DurationTimer delayAfterShootingTimer;
    float shootDuration = 0.0f;

    // What the report shows: the player is in the line of fire, the nose gun is firing, the rounds and rockets
    // that left the guns, and how often the launchers were fired.
    bool PlayerInLineOfFire() const { return inLineOfFire; }
    bool Firing() const { return firing; }
    int RoundsFired() const { return roundsFired; }
    int RocketsFired() const { return rocketsFired; }
    int RocketPairs() const { return rocketPairs; }

    void Start() override;
    void Update() override;

protected:
    void Awake() override;

private:
    void FindPlayer(bool showError);
    void Fire(Guns::WeaponController* weapon, const Engine::Vec3& at);

    bool inLineOfFire = false;
    bool firing = false;
    int rocketPairs = 0;
    int roundsFired = 0;
    int rocketsFired = 0;
};

}  // namespace App::Vehicles

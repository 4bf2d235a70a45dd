#pragma once
// Decides when a living humanoid falls (a vehicle hits it fast enough) and when it gets up again (two seconds
// after its hips came to rest, or after at most MaxStandUpPostponements further delays while they keep moving),
// and keeps a dead one down with one scream.
#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/physics/Rigidbody.h"
#include "game/core/DurationTimer.h"
#include "game/spawn/IResetable.h"

namespace App {
class Health;
}

namespace App::Player {

class PlayerAnimatorHandler;
class RagdollHelper;

class RagdollInteractor : public Engine::Behaviour, public Spawn::IResetable {
public:
    static constexpr float StandUpDelay = 2.0f;
    static constexpr float SettledHipsSpeed = 0.2f;  // m/s
    // A body whose hips keep moving gets up at the latest StandUpDelay x (1 + this) after its fall.
    static constexpr int MaxStandUpPostponements = 2;
    static constexpr float HarmlessSpeed = 20.0f;    // km/h

    std::vector<std::string> deathSoundClips;
    // Set by the crime manager while the player is arrested: the body stays down.
    bool standUpBlocked = false;

    Engine::Ref<PlayerAnimatorHandler> playerAnimatorHandler;
    Engine::Ref<RagdollHelper> ragdollHelper;
    Engine::Ref<Health> health;
    Engine::Ref<Engine::Rigidbody> hipsBody;
    DurationTimer standUpTimer{false};
    int standUpPostponements = 0;  // delays added since the fall because the hips were still moving
    Engine::Ref<Engine::AudioSource> audio;
    bool scream = false;

    // The damage a vehicle of that tag does at that speed (km/h), 0 when it does nothing.
    static float VehicleHitDamage(const std::string& vehicleTag, float speedKmh);

    void ResetStates() override;

    void Awake() override;
    void Update() override;
    void OnDisable() override;
    void OnCollisionEnter(const Engine::Collision& collision) override;
    void OnCollisionStay(const Engine::Collision& collision) override;

protected:
    void OnDestroy() override;

private:
    void OnRagdolled(bool ragdolled);
    void StartStandUpDelay();
    void HitBy(const Engine::Collision& collision);
    Engine::Rigidbody* HipsBody();
    bool IsDead() const;
    void PlayDeathSound();

    int ragdollToken = 0;
};

}  // namespace App::Player

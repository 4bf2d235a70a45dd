/*
 * Turns contacts and time into falls and rises of the RagdollHelper beside it. HitBy makes a
 * struck humanoid fall and then takes its health; the ragdoll's own event comes back to
 * OnRagdolled and starts the delay, whoever caused the fall. Update waits for the delay and for
 * the hips to settle before it asks the ragdoll to stand up, and holds a dead body down.
 */
#include "game/player/RagdollInteractor.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/Collision.h"
#include "game/core/ComponentLookupExtensions.h"
#include "game/core/DamageTypes.h"
#include "game/core/Health.h"
#include "game/core/Tags.h"
#include "game/player/PlayerAnimatorHandler.h"
#include "game/player/RagdollHelper.h"

namespace App::Player {

void RagdollInteractor::Awake() {
    playerAnimatorHandler.Reset(GetComponentSafe<PlayerAnimatorHandler>(*this));
    ragdollHelper.Reset(GetComponentSafe<RagdollHelper>(*this));
    health.Reset(GetComponentSafe<Health>(*this));
    HipsBody();
    if (RagdollHelper* ragdoll = ragdollHelper.Get())
        ragdollToken = ragdoll->OnRaggdolled.Subscribe(this, [this](bool value) { OnRagdolled(value); });
    audio.Reset(GetComponent<Engine::AudioSource>());
    if (Engine::AudioSource* source = audio.Get(); source && !deathSoundClips.empty())
        source->SetClip(deathSoundClips[GetWorld().GetRandom().Range(0, static_cast<int>(deathSoundClips.size()))]);
}

void RagdollInteractor::OnDestroy() {
    if (RagdollHelper* ragdoll = ragdollHelper.Get()) ragdoll->OnRaggdolled.Unsubscribe(ragdollToken);
}

Engine::Rigidbody* RagdollInteractor::HipsBody() {
    // The limbs of a plain rig get their bodies at start, after this component was made.
    if (!hipsBody)
        if (PlayerAnimatorHandler* handler = playerAnimatorHandler.Get())
            if (Engine::Animator* animator = handler->Animator())
                if (Engine::Transform* hips = animator->GetBoneTransform(Engine::HumanBodyBones::Hips))
                    hipsBody.Reset(hips->GetGameObject().GetComponent<Engine::Rigidbody>());
    return hipsBody.Get();
}

bool RagdollInteractor::IsDead() const {
    Health* h = health.Get();
    return h && h->Dead();
}

// Each limit belongs to the band above it, except that exactly 20 km/h still does nothing: a
// vehicle does 40 at 44 km/h, 60 at 45 and 100 at 65. Two-wheelers do 15 at anything faster than
// 20.
float RagdollInteractor::VehicleHitDamage(const std::string& vehicleTag, float speedKmh) {
    const bool twoWheels = vehicleTag == Tags::Bicycle || vehicleTag == Tags::Gyroboard;
    if (!twoWheels && vehicleTag != Tags::Vehicle) return 0.0f;
    if (speedKmh <= HarmlessSpeed) return 0.0f;
    if (twoWheels) return 15.0f;
    if (speedKmh < 45.0f) return 40.0f;
    if (speedKmh < 65.0f) return 60.0f;
    return 100.0f;
}

void RagdollInteractor::OnCollisionEnter(const Engine::Collision& collision) { HitBy(collision); }
void RagdollInteractor::OnCollisionStay(const Engine::Collision& collision) { HitBy(collision); }

void RagdollInteractor::HitBy(const Engine::Collision& collision) {
    Engine::Rigidbody* other = collision.rigidbody.Get();
    if (!other) return;
    Engine::GameObject& vehicle = other->GetGameObject();
    // Speed comes in m/s: 10 m/s is 36 km/h, which costs 40 for a vehicle.
    const float damage = VehicleHitDamage(vehicle.Tag(), other->Speed() * 3.6f);
    if (damage <= 0.0f) return;
    RagdollHelper* ragdoll = ragdollHelper.Get();
    // OnCollisionStay repeats the contact, so this check keeps one blow from being counted again
    // until the body is up.
    if (!ragdoll || ragdoll->Ragdolled() || ragdoll->standUpStarted || ragdoll->StandingUp()) return;
    // The fall comes first, so OnRagdolled still sees the health from before the blow. If the
    // damage then kills, Update takes its dead branch before it looks at the timer.
    ragdoll->SetRagdolled(true);
    if (Health* h = health.Get()) h->ApplyDamage(damage, DamageTypes::HitByVehicle, &vehicle);
    PlayDeathSound();
}

void RagdollInteractor::PlayDeathSound() {
    Engine::AudioSource* source = audio.Get();
    if (source && source->Clip() && !source->IsPlaying()) source->Play();
}

// The event comes with each write, so a repeated SetRagdolled(true) on a living body starts the
// full delay again.
void RagdollInteractor::OnRagdolled(bool ragdolled) {
    if (ragdolled && !IsDead()) StartStandUpDelay();
}

void RagdollInteractor::Update() {
    RagdollHelper* ragdoll = ragdollHelper.Get();
    if (!ragdoll) return;
    if (IsDead()) {
        ragdoll->SetRagdolled(true);
        if (!scream) {
            scream = true;
            PlayDeathSound();
        }
        return;
    }
    if (standUpBlocked) return;
    const bool down = ragdoll->Ragdolled() || ragdoll->standUpStarted;
    if (standUpTimer.Done()) {
        if (down) {
            // A body still rolling or sliding waits for another full delay before it gets up, but only so many
            // times: one that slides down a slope for ever still gets up in the end.
            Engine::Rigidbody* hips = HipsBody();
            // Hips that never settle use up both extra delays, at 2 s and 4 s, and the body gets
            // up at 6 s.
            if (hips && hips->Speed() > SettledHipsSpeed && standUpPostponements < MaxStandUpPostponements) {
                ++standUpPostponements;
                standUpTimer.Run(StandUpDelay);
            } else {
                ragdoll->SetRagdolled(false);
            }
        } else if (!ragdoll->StandingUp()) {
            standUpTimer.Stop();
        }
    }
    // A delay extended above is running again, so the method ends here; going on would reset
    // standUpPostponements and the limit would never be reached.
    if (standUpTimer.Running()) return;
    if (ragdoll->Ragdolled() || ragdoll->standUpStarted) StartStandUpDelay();
}

void RagdollInteractor::StartStandUpDelay() {
    standUpPostponements = 0;
    standUpTimer.Run(StandUpDelay);
}

void RagdollInteractor::OnDisable() { scream = false; }

void RagdollInteractor::ResetStates() {
    standUpTimer.Stop();
    standUpPostponements = 0;
    standUpBlocked = false;
}

}  // namespace App::Player

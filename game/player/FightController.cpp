/*
 * Keeps a fighting stance alive on a timer and turns animation events into hits on whatever health
 * the attack zone reports. Control and kick extend the stance from the attack input and raise the
 * punch or kick flag; the animations later call the event methods that deal the damage. The stance
 * itself is a flag on the animator handler, and the running timer shows that this controller
 * started it. Both blows share one zone, so OffKick has to follow OnKick or punches would keep the
 * kick's reach.
 */
#include "game/player/FightController.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "game/core/AttackZone.h"
#include "game/core/ComponentLookupExtensions.h"
#include "game/core/DamageTypes.h"
#include "game/core/Health.h"
#include "game/core/Tags.h"
#include "game/player/PlayerAnimatorHandler.h"
#include "game/player/RagdollHelper.h"
#include "game/vehicles/VehicleComponents.h"
#include "game/weapons/ShotController.h"

namespace App::Player {

namespace {
// What breakable street items, wrecks and vehicles take from a kick.
constexpr float KickPush = 10000.0f;
constexpr float KickKnockDown = 100.0f;
// A kick of 100 costs a vehicle 150.
constexpr float VehicleKickFactor = 1.5f;
// How fast a kicked rider flies off (m/s).
constexpr float RiderThrowSpeed = 20.0f;
}  // namespace

void FightController::Awake() {
    animatorHandler.Reset(GetComponentSafe<PlayerAnimatorHandler>(*this));
    shotController.Reset(GetComponent<Weapons::ShotController>());
    attackZone.Reset(GetComponentInChildrenSafe<AttackZone>(*this));
    // OffKick puts the zone back here after a kick; its normal scale comes from designer data
    // instead.
    if (AttackZone* zone = attackZone.Get()) attackZoneCurrentPos = zone->GetTransform().LocalPosition();
}

void FightController::Run() {
    // Without a running timer Control and kick would take the stance for someone else's and leave
    // it alone.
    fightTimer.Run(stayFightingDuration);
    if (PlayerAnimatorHandler* h = animatorHandler.Get()) h->SetFight(true);
}

bool FightController::Running() const {
    const PlayerAnimatorHandler* h = animatorHandler.Get();
    return h && h->Fight();
}

void FightController::Stop() {
    if (PlayerAnimatorHandler* h = animatorHandler.Get()) {
        h->SetFight(false);
        h->SetPunch(false);
        // A kick held while something else ends the fight would otherwise replay for ever: kick() only clears
        // the flag while the stance lasts.
        h->SetKick(false);
    }
    fightTimer.Stop();
}

void FightController::RefreshStance(bool attackPressed) {
    PlayerAnimatorHandler* h = animatorHandler.Get();
    // A press or a punch still playing restarts the full time: with 2 s, a punch that ends half a
    // second after the button is released keeps the stance for 2.5 s from the release.
    if (attackPressed || (h && h->PunchState().Running())) fightTimer.Run(stayFightingDuration);
    if (h) h->SetFight(fightTimer.InProgress());
}

void FightController::Control(bool attackPressed) {
    PlayerAnimatorHandler* h = animatorHandler.Get();
    // A stance this controller did not start (the flag set from outside) is not its to end.
    if (!h || !h->Fight() || !fightTimer.Running()) return;
    RefreshStance(attackPressed);
    h->SetPunch(attackPressed && h->Fight());
    // Stopping the finished timer gives up the stance, so one raised later from outside is not
    // mistaken for this one.
    if (fightTimer.Done()) fightTimer.Stop();
}

void FightController::kick(bool attackPressed) {
    PlayerAnimatorHandler* h = animatorHandler.Get();
    if (!h) return;
    // A held gun kicks without the stance.
    if (const Weapons::ShotController* shot = shotController.Get(); shot && shot->running) h->SetKick(attackPressed);
    // A kick with a gun usually ends here, its flag already set above; with a stance of its own
    // on, the flag is written again below.
    if (!h->Fight() || !fightTimer.Running()) return;
    RefreshStance(attackPressed);
    h->SetKick(attackPressed && h->Fight());
}

void FightController::PlayHitSound() {
    Engine::AudioSource* source = zdrojZvuku.Get();
    // Without a source or clips the blow is silent, but the callers still deal its damage.
    if (!source || klipy.empty()) return;
    const int n = GetWorld().GetRandom().Range(0, static_cast<int>(klipy.size()));
    source->PlayOneShot(klipy[static_cast<size_t>(n)]);
}

void FightController::OnPunch() {
    AttackZone* zone = attackZone.Get();
    Health* target = zone ? zone->TargetHealth() : nullptr;
    if (!target) return;
    // A punch sounds only when it has a target, while a kick sounds even when it hits nothing.
    PlayHitSound();
    target->ApplyDamage(punchDamage, DamageTypes::Punch, nullptr);
}

void FightController::OnKick() {
    AttackZone* zone = attackZone.Get();
    if (!zone) return;
    // The local position is copied as it is, so it means the same place only if both transforms
    // have the same parent.
    if (Engine::Transform* at = kickPosition.Get()) zone->GetTransform().SetLocalPosition(at->LocalPosition());
    zone->GetTransform().SetLocalScale(attackZoneKickScale);
    PlayHitSound();
    Health* target = zone->TargetHealth();
    if (!target) return;
    Engine::GameObject& go = target->GetGameObject();
    // A kick throws the rider off a bicycle or gyroboard without harming the machine.
    if (go.CompareTag(Tags::Bicycle) || go.CompareTag(Tags::Gyroboard)) {
        // The return below skips the push and the damage for these machines even when nobody is
        // riding.
        if (auto* street = go.GetComponent<Vehicles::VehicleComponents>()) PullRiderOff(*street);
        return;
    }
    go.SendMessage("AddForceVehicle", KickPush);
    if (RagdollHelper* ragdoll = go.GetComponent<RagdollHelper>()) ragdoll->AddForceBodyLife(KickKnockDown);
    // The target is asked for again because the push and the knock-down run other code, after
    // which the zone may report another health or none.
    Health* still = zone->TargetHealth();
    if (!still) return;
    // Vehicles take half as much again, and a motorbike loses its rider.
    Vehicles::VehicleComponents* vehicle = still->GetGameObject().GetComponent<Vehicles::VehicleComponents>();
    still->ApplyDamage(vehicle ? kickDamage * VehicleKickFactor : kickDamage, DamageTypes::Punch, nullptr);
    if (vehicle && vehicle->type == Vehicles::VehicleType::Bike) PullRiderOff(*vehicle);
}

void FightController::PullRiderOff(Vehicles::VehicleComponents& vehicle) {
    Engine::Transform* seated = vehicle.driver.Get();
    if (!seated) return;
    Engine::GameObject& rider = seated->GetGameObject();
    // The rider and the ragdoll are fetched before the kick-off, which may clear the vehicle's
    // driver reference.
    RagdollHelper* ragdoll = rider.GetComponent<RagdollHelper>();
    vehicle.KickOffCurrentDriver(false, GetGameObject().CompareTag(Tags::Player));
    Engine::Vec3 away = rider.GetTransform().Position() - GetTransform().Position();
    // Dropping the height makes the throw level: an offset of (3, 1, 4) becomes the direction
    // (0.6, 0, 0.8) and a velocity of (12, 0, 16).
    away.y = 0.0f;
    away = Engine::Math::Normalized(away);
    if (ragdoll) ragdoll->SetRagdollVelocity(away * RiderThrowSpeed);
    if (Health* health = rider.GetComponent<Health>()) health->ApplyDamage(kickDamage, DamageTypes::Punch, nullptr);
}

// Undoes both changes OnKick made to the zone; calling it without a kick before it only writes the
// normal values again.
void FightController::OffKick() {
    AttackZone* zone = attackZone.Get();
    if (!zone) return;
    zone->GetTransform().SetLocalPosition(attackZoneCurrentPos);
    zone->GetTransform().SetLocalScale(attackZoneNormalScale);
}

}  // namespace App::Player

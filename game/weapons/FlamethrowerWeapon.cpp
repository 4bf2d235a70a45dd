/*
 * Turns Shoot() calls into a burning flame. Shoot() merely stamps the current frame; Update reads
 * that stamp through Shooting(), burns fuel, swaps tanks, and drives the sound, the particles and
 * the length of the flame. While the flame object is active, its sensor reports colliders to
 * OnFlameStay, which heats people and damages vehicles. FixedUpdate empties the set of transforms
 * already handled, so the next physics step can affect the same entities again.
 */
#include "game/weapons/FlamethrowerWeapon.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "game/core/Health.h"
#include "game/core/TriggerStaySensor.h"
#include "game/gui/ParticlesGroup.h"
#include "game/vehicles/VehicleComponents.h"
#include "game/weapons/HumanFireManager.h"

namespace App::Weapons {

namespace {
using Player::SkeletonEffect::HumanFireManager;
}

void FlamethrowerWeapon::Awake() {
    // The token is kept because the handler captures this; OnDestroy must hand it back before the
    // weapon goes away.
    if (TriggerStaySensor* sensor = flameCollider.Get())
        flameToken = sensor->TriggerStayed.Subscribe(this, [this](Engine::Collider& other) { OnFlameStay(other); });
    if (!audioSource) audioSource.Reset(GetComponent<Engine::AudioSource>());
    SetFlame(false);
}

void FlamethrowerWeapon::OnDestroy() {
    if (TriggerStaySensor* sensor = flameCollider.Get()) sensor->TriggerStayed.Unsubscribe(flameToken);
}

void FlamethrowerWeapon::Start() {
    // An owner given through SetOwner before Start wins; otherwise the topmost object of the
    // hierarchy counts as the holder.
    if (!owner) owner.Reset(&GetTransform().Root()->GetGameObject());
}

std::string FlamethrowerWeapon::GetGunName() const { return "火焰枪"; }

// Rounded for display only: 0.4 units read as 0 here, while Shooting() tests the raw fuel and
// still allows the flame.
int FlamethrowerWeapon::GetAmmo() const { return static_cast<int>(std::nearbyint(ammo)); }

void FlamethrowerWeapon::FocusMissileOuterTo(const Engine::Vec3& target) {
    if (Engine::Transform* nozzle = flameOuter.Get()) nozzle->LookAt(target);
}

void FlamethrowerWeapon::Shoot() {
    const Engine::Time& time = GetWorld().GetTime();
    lastShootTime = time.Now();
    lastShootFrame = time.FrameCount();
}

bool FlamethrowerWeapon::Shooting() const {
    if (lastShootFrame < 0 || ammo <= 0.0f) return false;
    // A call in frame 10 counts in frames 10 and 11 and has lapsed in frame 12, so the order in
    // which the caller and this Update run does not matter.
    return GetWorld().GetTime().FrameCount() - lastShootFrame <= 1;
}

bool FlamethrowerWeapon::FlameActive() const {
    const TriggerStaySensor* sensor = flameCollider.Get();
    return sensor && sensor->GetGameObject().ActiveSelf();
}

float FlamethrowerWeapon::FlameLength() const {
    const Engine::Transform* nozzle = flameOuter.Get();
    // Reads back the z scale that Update wrote, so the last length remains after the flame goes
    // out.
    return nozzle ? nozzle->LocalScale().z : 0.0f;
}

void FlamethrowerWeapon::SetFlame(bool on) {
    // Acts on a change alone, which lets Update call this in every frame without restarting the
    // particles.
    if (TriggerStaySensor* sensor = flameCollider.Get(); sensor && sensor->GetGameObject().ActiveSelf() != on)
        sensor->GetGameObject().SetActive(on);
    if (Particles::ParticlesGroup* particles = flameParticles.Get()) {
        if (on && !particles->IsPlaying()) particles->Play();
        else if (!on && particles->IsPlaying()) particles->Stop();
    }
}

void FlamethrowerWeapon::Update() {
    Engine::AudioSource* source = audioSource.Get();
    // 1. An empty tank is swapped for a spare one.
    if (ammo <= 0.0f && !reloadTimer.Running() && ammoReserve > 0) {
        // The spare tank is not taken yet; the count drops when the timer is done, and is tested
        // again there because SetAmmoReserve may have changed it meanwhile.
        reloadTimer.Run(ReloadDuration);
        if (source) {
            source->Stop();
            if (!reloadClip.empty()) source->PlayOneShot(reloadClip);
        }
        OnReload.Invoke();
    }
    if (reloadTimer.Done()) {
        reloadTimer.Stop();
        if (ammoReserve > 0) {
            ammo = TankCapacity;
            --ammoReserve;
        }
    }
    // 2. Not firing: no flame.
    if (!Shooting()) {
        SetFlame(false);
        // The same source plays the reload clip, so it is left alone while the reload timer runs.
        if (source && !reloadTimer.Running() && source->IsPlaying()) source->Stop();
        return;
    }
    // 3. The fuel burns.
    ammo -= AmmoDecreaseSpeed * GetWorld().GetTime().DeltaTime();
    if (ammo <= 0.0f) {
        // With 0.2 units left, a frame of 1/60 s burns about 0.27, so the fuel is set back to
        // zero. The next Update finds Shooting() false and puts the flame out.
        ammo = 0.0f;
        return;
    }
    // 4. The flame, stopped by the first wall.
    if (source && !source->IsPlaying() && !fireClip.empty()) {
        source->SetClip(fireClip);
        source->SetLoop(true);
        source->Play();
    }
    SetFlame(true);
    if (Engine::Transform* nozzle = flameOuter.Get()) {
        Engine::RaycastHit hit;
        float length = maxDistance;
        // The ray is shorter by WallGap so that adding the gap cannot exceed maxDistance: with the
        // default 15 it reaches 14.8, and a hit at 5 gives a length of 5.2.
        if (Engine::Physics::Raycast(nozzle->Position(), nozzle->Forward(), hit, maxDistance - WallGap, layerMask,
                                     Engine::QueryTriggerInteraction::Ignore))
            length = hit.distance + WallGap;
        Engine::Vec3 scale = nozzle->LocalScale();
        scale.z = length;
        nozzle->SetLocalScale(scale);
    }
}

void FlamethrowerWeapon::FixedUpdate() { checkedFlameTransforms.clear(); }

void FlamethrowerWeapon::OnFlameStay(Engine::Collider& other) {
    const WhoIsResult who = WhoIs::Resolve(other, WhoIs::Masks().Flamethrower, &checkedFlameTransforms);
    Engine::GameObject* entity = who.entityObject.Get();
    if (!entity) return;
    Engine::GameObject* holder = owner.Get();
    if (entity == holder) return;  // the one holding it stands behind the nozzle, never in the flame
    const float step = GetWorld().GetTime().DeltaTime();
    Engine::GameObject* person = nullptr;
    if (who.Compare(WhoIs::Masks().AllVehicles)) {
        // The damage may destroy the vehicle, so the reference is tested before entity is used
        // again.
        Engine::Ref<Engine::GameObject> keep(entity);
        if (Health* health = entity->GetComponent<Health>()) health->ApplyDamage(VehicleDamagePerSec * step, 0, holder);
        if (!keep) return;
        // Inside a vehicle, the person heated is the one the vehicle assigns to the touched
        // collider; without one, the vehicle alone is hurt.
        if (const auto* vehicle = entity->GetComponent<Vehicles::VehicleComponents>())
            person = vehicle->GetPersonByCollider(&other);
    } else {
        person = entity;
    }
    if (!person) return;
    if (auto* fire = person->GetComponent<HumanFireManager>()) fire->Heat(HumanHeatSpeed * step, holder);
}

}  // namespace App::Weapons

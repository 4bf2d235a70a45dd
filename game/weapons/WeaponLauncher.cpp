/*
 * Fires pooled projectiles from a magazine, refills it from the reserve and keeps a lock-on
 * target. Shoot runs when a caller asks for it, while Update handles barrel spin, lock-on and
 * reload, and FixedUpdate casts the aim ray. The ray leaves what it hit in AimObject, which
 * UpdateLockOn prefers over a search of its own; the resulting target is copied into each
 * projectile by ReleasePellet. A reload starts when UpdateReload finds the magazine empty, not in
 * Shoot, so an inactive weapon can fire its last round but does not refill.
 */
#include "game/weapons/WeaponLauncher.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/data/AssetDatabase.h"
#include "engine/input/Input.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/ui/UiSystem.h"
#include "game/core/ServiceLocator.h"
#include "game/spawn/Poolable.h"
#include "game/spawn/SmartPooler.h"
#include "game/weapons/Damage.h"
#include "game/weapons/DamageBase.h"
#include "game/weapons/RayShoot.h"
#include "game/weapons/ShotTally.h"

namespace App::Weapons {

namespace {
// Cosine of the angle between two vectors of any length. A near-zero vector gives -1 instead of a
// division by zero, so a candidate sitting exactly on the launcher counts as behind it.
float Cosine(const Engine::Vec3& a, const Engine::Vec3& b) {
    const float la = glm::length(a), lb = glm::length(b);
    return la > 1e-6f && lb > 1e-6f ? glm::dot(a, b) / (la * lb) : -1.0f;
}
}  // namespace

float WeaponLauncher::Now() const { return GetWorld().GetTime().FrameTime(); }

void WeaponLauncher::Awake() { smartPooler.Reset(ServiceLocator::Get<Spawn::SmartPooler>(true)); }

void WeaponLauncher::Start() {
    // An owner set before Start is kept; otherwise the root of the hierarchy becomes the owner.
    if (!Owner) Owner.Reset(&GetTransform().Root()->GetGameObject());
    Engine::AudioSource* source = GetComponent<Engine::AudioSource>();
    if (!source) source = GetGameObject().AddComponent<Engine::AudioSource>();
    audioSource.Reset(source);
    if (Missile) {
        // The tag is read once from the template. If it stays empty, FixedUpdate skips no hits.
        Engine::World& world = GetWorld();
        if (Engine::GameObject* prototype = world.GetOrAddSystem<Engine::AssetDatabase>().Prototype(world, Missile.id))
            missileTag = prototype->Tag();
    }
}

int WeaponLauncher::RegisterOnShot(const Engine::Object* subscriber, OnShotHandler onShot) {
    return OnShot.Subscribe(subscriber, std::move(onShot));
}

int WeaponLauncher::RegisterOnReload(const Engine::Object* subscriber, OnReloadHandler onReload) {
    return OnReload.Subscribe(subscriber, std::move(onReload));
}

// Moving the clock to now keeps UpdateLockOn from setting a target for another TimeToLock: with 2
// seconds, an unlock at 10 allows a lock from 12 on.
void WeaponLauncher::Unlock() {
    timetolockcount = Now();
    target.Reset();
}

Engine::Transform& WeaponLauncher::MuzzleAt(int index) const {
    // A bad index or an empty reference falls back to the launcher's own transform, so callers get
    // a usable pose even with no muzzles listed.
    if (index >= 0 && index < static_cast<int>(MissileOuter.size()))
        if (Engine::Transform* muzzle = MissileOuter[static_cast<size_t>(index)].Get()) return *muzzle;
    return GetTransform();
}

// Turns the muzzle that the next Shoot will use, so with several muzzles it has to be called again
// before each shot. The distance check avoids a look direction of zero length.
void WeaponLauncher::FocusMissileOuterTo(const Engine::Vec3& point) {
    if (MissileOuter.empty()) return;
    Engine::Transform& muzzle = MuzzleAt(currentOuter);
    if (glm::length(point - muzzle.Position()) > 1e-4f) muzzle.LookAt(point);
}

void WeaponLauncher::Shoot() {
    // Infinite ammunition is one round put back on each call; a fired shot takes it again and
    // leaves Ammo at 0.
    if (InfinityAmmo) Ammo = 1;
    if (Ammo < 1) return;
    const float now = Now();
    // With FireRate 0.1, a shot at 5.0 ends up storing 5.1, and the next is accepted only after
    // 5.2. A refused call costs no round and does not advance the muzzle.
    if (!(now > nextFireTime + FireRate)) return;
    nextFireTime = now;
    torqueTemp = TorqueSpeedAxis;
    --Ammo;

    // The muzzle this shot leaves from; the next shot takes the next one.
    Engine::Transform& muzzle = MuzzleAt(currentOuter);
    const Engine::Vec3 position = muzzle.Position();
    const Engine::Quat rotation = muzzle.Rotation();
    const Engine::Vec3 forward = muzzle.Forward();
    if (!MissileOuter.empty()) currentOuter = (currentOuter + 1) % static_cast<int>(MissileOuter.size());

    // Without a pooler nothing is spawned, but the round is still spent and OnShot still fires.
    Spawn::SmartPooler* pooler = smartPooler.Get();
    if (pooler && Muzzle) {
        if (Engine::GameObject* flash = pooler->Pop(Muzzle, position, rotation)) {
            flash->GetTransform().SetParent(&muzzle, true);
            if (auto* poolable = flash->GetComponent<Spawn::Poolable>()) poolable->PushAfter(MuzzleLifeTime);
        }
    }
    if (pooler && Missile) {
        Engine::Random& random = GetWorld().GetRandom();
        for (int pellet = 0; pellet < NumBullet; ++pellet) {
            // Spread 1 shifts each axis by up to 0.01, a little over half a degree against a unit
            // forward vector.
            const Engine::Vec3 offset(random.Range(-Spread, Spread), random.Range(-Spread, Spread),
                                      random.Range(-Spread, Spread));
            ReleasePellet(*pooler, position, rotation, forward + offset / 100.0f);
        }
    }
    if (pooler && Shell) EjectShell(*pooler);
    if (!SoundGun.empty())
        if (Engine::AudioSource* source = audioSource.Get())
            source->PlayOneShot(SoundGun[static_cast<size_t>(GetWorld().GetRandom().Range(0, static_cast<int>(SoundGun.size())))]);

    nextFireTime += FireRate;
    // Subscribers are told last, so they read the reduced Ammo and the final nextFireTime.
    ShotTally::NoteShot(GetWorld(), Owner.Get());
    OnShot.Invoke();
}

void WeaponLauncher::ReleasePellet(Spawn::SmartPooler& pooler, const Engine::Vec3& position,
                                   const Engine::Quat& rotation, const Engine::Vec3& direction) {
    Engine::GameObject* projectile = pooler.Pop(Missile, position, rotation);
    if (!projectile) return;
    if (glm::length(direction) > 1e-6f) projectile->GetTransform().SetForward(glm::normalize(direction));
    // A pooled projectile may have served another gun, so owner and filters are overwritten on
    // every damage dealer and mover it carries.
    for (DamageBase* dealer : projectile->GetComponents<DamageBase>()) {
        dealer->smartPooler.Reset(&pooler);
        dealer->Owner = Owner;
        dealer->TargetTag = TargetTag;
        dealer->IgnoreTag = IgnoreTag;
    }
    for (WeaponBase* mover : projectile->GetComponents<WeaponBase>()) {
        mover->Owner = Owner;
        mover->Target = target;
        mover->TargetTag = TargetTag;
        mover->IgnoreTag = IgnoreTag;
    }
    Engine::Rigidbody* body = projectile->GetComponent<Engine::Rigidbody>();
    // The owner's velocity is set before the push, so the projectile carries the shooter's
    // movement as well. The push follows the projectile's own forward, which already includes the
    // spread.
    if (PhysicalProjectile && body) {
        const Engine::GameObject* owner = Owner.Get();
        if (const Engine::Rigidbody* ownerBody = owner ? owner->GetComponent<Engine::Rigidbody>() : nullptr)
            body->SetVelocity(ownerBody->Velocity());
        body->AddForce(projectile->GetTransform().Forward() * ForceShoot);
    }
    // Owner and pose are final now: the flight can be set up (a hit-scan bullet casts its ray here).
    if (auto* flying = projectile->GetComponent<Damage>()) flying->PrepareFlight();
    if (auto* ray = projectile->GetComponent<RayShoot>()) ray->Fire();
}

void WeaponLauncher::EjectShell(Spawn::SmartPooler& pooler) {
    Engine::Transform* outer = nullptr;
    // With fewer shell outlets than muzzles, the higher muzzle indices share the last outlet; a
    // single outlet serves them all.
    if (!ShellOuter.empty()) outer = ShellOuter[static_cast<size_t>(std::clamp(currentOuter, 0, static_cast<int>(ShellOuter.size()) - 1))].Get();
    if (!outer) outer = &GetTransform();
    Engine::Random& random = GetWorld().GetRandom();
    const Engine::Quat spin =
        Engine::Math::Euler(random.Range(0.0f, 360.0f), random.Range(0.0f, 360.0f), random.Range(0.0f, 360.0f));
    // Shells come from the pool like everything else a shot leaves behind.
    Engine::GameObject* shell = pooler.Pop(Shell, outer->Position(), spin);
    if (!shell) return;
    if (auto* poolable = shell->GetComponent<Spawn::Poolable>()) poolable->PushAfter(ShellLifeTime);
    if (auto* body = shell->GetComponent<Engine::Rigidbody>()) {
        // A recycled shell may still carry speed from its last use, which would add to the new
        // push.
        body->SetVelocity(Engine::Vec3(0.0f));
        body->AddForce(outer->Forward() * static_cast<float>(ShellOutForce));
    }
}

void WeaponLauncher::Update() {
    Engine::World& world = GetWorld();
    if (!CurrentCamera) CurrentCamera.Reset(Engine::Camera::Main(world));
    if (!OnActive) return;
    const float now = Now();
    const float dt = world.GetTime().FrameDeltaTime();

    if (Engine::GameObject* barrel = TorqueObject.Get()) {
        // The spin fades in proportion to itself, losing about a tenth in a 0.1 s frame. Capping
        // dt at 1 keeps a very long frame from reversing it.
        barrel->GetTransform().Rotate(torqueTemp * dt);
        torqueTemp -= torqueTemp * std::min(dt, 1.0f);
    }
    // Lock-on goes first, so a target found in this frame is dropped again by UpdateReload when
    // the magazine is empty.
    UpdateLockOn(now);
    UpdateReload(now);
}

void WeaponLauncher::UpdateLockOn(float now) {
    const Engine::Vec3 origin = GetTransform().Position();
    const Engine::Vec3 forward = GetTransform().Forward();
    if (Seeker) {
        // The clock counts from the last Unlock, not from when a candidate was first seen, so once
        // it has run out the target can change from frame to frame.
        const bool clockRunOut = now >= timetolockcount + TimeToLock;
        for (const std::string& tag : TargetTag) {
            const std::vector<Engine::GameObject*> listed = ServiceLocator::GetTaggedObjects(tag);
            if (listed.empty()) continue;
            Engine::GameObject* aimed = AimObject.Get();
            // An object under the aim ray that has this tag replaces the search for the tag, even
            // if it is too far away or the clock is still running.
            if (aimed && aimed->CompareTag(tag)) {
                if (glm::length(aimed->GetTransform().Position() - origin) < DistanceLock && clockRunOut)
                    target.Reset(aimed);
                continue;
            }
            Engine::GameObject* nearest = nullptr;
            // Starting at DistanceLock makes the range limit and the nearest-so-far test one
            // comparison.
            float nearestDistance = DistanceLock;
            for (Engine::GameObject* candidate : listed) {
                const Engine::Vec3 to = candidate->GetTransform().Position() - origin;
                const float distance = glm::length(to);
                if (Cosine(to, forward) >= AimDirection && distance < nearestDistance) {
                    nearest = candidate;
                    nearestDistance = distance;
                }
            }
            if (nearest && clockRunOut) target.Reset(nearest);
        }
    }
    // A held target is checked again every frame, whichever way it was chosen; leaving the range
    // or the cone drops it and restarts the clock.
    if (Engine::GameObject* held = target.Get()) {
        const Engine::Vec3 to = held->GetTransform().Position() - origin;
        if (glm::length(to) > DistanceLock || !(Cosine(to, forward) > AimDirection)) Unlock();
    }
}

void WeaponLauncher::UpdateReload(float now) {
    if (Reloading) {
        // With ReloadTime 1 and a start at 5.0, the value at 5.25 is 0.75. A zero ReloadTime skips
        // the division and finishes on the first pass.
        ReloadingProcess = ReloadTime > 0.0f ? (reloadTimeTemp + ReloadTime - now) / ReloadTime : 0.0f;
        if (now >= reloadTimeTemp + ReloadTime) {
            Reloading = false;
            ReloadingProcess = 0.0f;
            if (Engine::AudioSource* source = audioSource.Get(); source && !SoundReloaded.empty())
                source->PlayOneShot(SoundReloaded);
            // The magazine takes what the reserve can give: with AmmoMax 10, a reserve of 4 loads
            // 4 and leaves 0, while 20 loads 10 and leaves 10. A negative reserve loads nothing.
            const int loaded = std::max(0, std::min(AmmoMax, AmmoReserve));
            Ammo = loaded;
            AmmoReserve -= loaded;
        }
        return;
    }
    if (Ammo > 0) return;
    // This repeats every frame while the magazine is empty and no reload runs, which holds the
    // lock-on clock at its start. Once a reload is under way the clock runs on.
    Unlock();
    // A gun that never runs dry has nothing to reload.
    if (InfinityAmmo || AmmoReserve < 1) return;
    Reloading = true;
    reloadTimeTemp = now;
    ReloadingProcess = 1.0f;
    if (Engine::AudioSource* source = audioSource.Get(); source && !SoundReloading.empty())
        source->PlayOneShot(SoundReloading);
    OnReload.Invoke();
}

void WeaponLauncher::FixedUpdate() {
    if (!OnActive) return;
    auto* physics = GetWorld().GetSystem<Engine::PhysicsWorld>();
    if (!physics) return;
    Engine::Vec3 origin = GetTransform().Position();
    Engine::Vec3 direction = GetTransform().Forward();
    if (OnScreenAiming) {
        Engine::Camera* camera = CurrentCamera.Get();
        // Returning here leaves the previous AimPoint and AimObject in place.
        if (!camera) return;
        const Engine::Input& input = GetWorld().Slot<Engine::Input>();
        int width = 0, height = 0;
        Engine::UiSystem::ScreenSize(input, width, height);
        camera->ScreenPointToRay(input.MousePosition(), width, height, origin, direction);
    }
    const float range = static_cast<float>(MaxAimRange);
    Engine::RaycastHit hit;
    if (physics->Raycast(origin, direction, hit, range, Engine::LayerMasks::All)) {
        const Engine::Collider* collider = hit.GetCollider();
        // Keeping the previous aim here stops a projectile in flight from becoming the aimed
        // object.
        if (collider && !missileTag.empty() && collider->GetGameObject().CompareTag(missileTag)) return;
        AimPoint = hit.point;
        AimObject.Reset(collider ? &collider->GetGameObject() : nullptr);
        return;
    }
    // A miss puts the aim point at full range and clears AimObject, so UpdateLockOn searches by
    // tag instead. Scaling by range needs a unit direction.
    AimPoint = origin + glm::normalize(direction) * range;
    AimObject.Reset();
}

}  // namespace App::Weapons

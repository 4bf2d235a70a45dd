#pragma once
// A firearm: magazine and reserve with an automatic reload when the magazine runs dry, a fire-rate limit, spread
// and several pellets per shot, muzzle flash, ejected shells, gun sounds, and an optional lock-on that hands a
// target to homing projectiles. Every pellet is a projectile taken from the effects pool and given its owner and
// tag filters; what it does after that is the projectile's business.
//
// Two shots are at least two FireRate periods apart: a shot is refused until FireRate after the time stored by
// the last one, and the last one stores its own time plus FireRate.
//
// The shooting module marks the weapons of a character OnActive: only live weapons reload, aim and lock on.
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/data/TemplateRef.h"
#include "game/weapons/GunType.h"
#include "game/weapons/IWeapon.h"
#include "game/weapons/WeaponBase.h"

namespace Engine {
class AudioSource;
class Camera;
}  // namespace Engine
namespace App::Spawn {
class SmartPooler;
}

namespace App::Weapons {

class WeaponLauncher : public WeaponBase, public IWeapon {
public:
    std::string gunName;
    GunType gunType = GunType::Unknown;
    bool isAutomat = false;
    Engine::Ref<Engine::Transform> leftHandPosition;
    // Live: reloads, aims and locks on.
    bool OnActive = false;
    // The aim ray comes from the camera through the pointer instead of along the muzzle.
    bool OnScreenAiming = false;
    // Muzzles, used in turn.
    std::vector<Engine::Ref<Engine::Transform>> MissileOuter;
    // The projectile taken from the pool per pellet.
    Engine::TemplateRef Missile;
    float FireRate = 0.1f;
    // Per-axis random deviation of each pellet, in hundredths of the direction.
    float Spread = 1.0f;
    // Push given to a physical projectile.
    float ForceShoot = 8000.0f;
    int NumBullet = 1;
    int AmmoCommonReserve = 20;
    int AmmoReserve = 20;
    int Ammo = 10;
    int AmmoMax = 10;
    bool InfinityAmmo = false;
    float ReloadTime = 1.0f;
    bool ShowHUD = true;
    bool ShowCrosshair = false;
    int MaxAimRange = 10000;
    // Sprite names of the overlay markers.
    std::string CrosshairTexture;
    std::string TargetLockOnTexture;
    std::string TargetLockedTexture;
    float DistanceLock = 200.0f;
    // Time a target must stay valid before it is locked.
    float TimeToLock = 2.0f;
    // Least cosine between the muzzle's direction and a target to lock.
    float AimDirection = 0.8f;
    bool Seeker = false;
    Engine::TemplateRef Shell;
    float ShellLifeTime = 4.0f;
    std::vector<Engine::Ref<Engine::Transform>> ShellOuter;
    int ShellOutForce = 300;
    Engine::TemplateRef Muzzle;
    float MuzzleLifeTime = 2.0f;
    // One is picked at random per shot.
    std::vector<std::string> SoundGun;
    std::string SoundReloading;
    std::string SoundReloaded;

    // When the lock-on clock was last reset.
    float timetolockcount = 0.0f;
    // The time stored by the last shot (see above).
    float nextFireTime = 0.0f;
    // The locked target, handed to homing projectiles.
    Engine::Ref<Engine::GameObject> target;
    // Current barrel spin, degrees per second.
    Engine::Vec3 torqueTemp{0.0f};
    float reloadTimeTemp = 0.0f;
    Engine::Ref<Engine::AudioSource> audioSource;
    bool Reloading = false;
    // Fraction of the reload still to go, 1 to 0.
    float ReloadingProcess = 0.0f;
    Engine::Ref<Spawn::SmartPooler> smartPooler;
    // End of the aim ray and what lies under it.
    Engine::Vec3 AimPoint{0.0f};
    Engine::Ref<Engine::GameObject> AimObject;
    Engine::Ref<Engine::Camera> CurrentCamera;
    int currentOuter = 0;
    // After a shot; when a reload begins.
    Engine::Event<> OnShot;
    Engine::Event<> OnReload;

    // Drops the locked target and restarts the lock-on clock.
    void Unlock();

    // IWeapon.
    Engine::GameObject* GetWeaponObject() override { return &GetGameObject(); }
    GunType GetGunType() const override { return gunType; }
    bool IsAutomat() const override { return isAutomat; }
    void FocusMissileOuterTo(const Engine::Vec3& point) override;
    void Shoot() override;
    Engine::Transform* GetLeftHandPosition() const override { return leftHandPosition.Get(); }
    int RegisterOnShot(const Engine::Object* subscriber, OnShotHandler onShot) override;
    void UnregisterOnShot(int token) override { OnShot.Unsubscribe(token); }
    int RegisterOnReload(const Engine::Object* subscriber, OnReloadHandler onReload) override;
    void UnregisterOnReload(int token) override { OnReload.Unsubscribe(token); }
    int GetAmmo() const override { return Ammo; }
    void SetAmmo(int ammo) override { Ammo = ammo; }
    void SetAmmoReserve(int ammoReserve) override { AmmoReserve = ammoReserve; }
    int GetAmmoReserve() const override { return AmmoReserve; }
    int GetAmmoCommonReserve() const override { return AmmoCommonReserve; }
    std::string GetGunName() const override { return gunName; }
    bool Shooting() const override { return false; }
    void SetOwner(Engine::GameObject* owner) override { Owner.Reset(owner); }
    int GetAmmoMax() const override { return AmmoMax; }

    void Start() override;
    void Update() override;
    void FixedUpdate() override;

protected:
    void Awake() override;

private:
    float Now() const;
    void UpdateLockOn(float now);
    void UpdateReload(float now);
    void ReleasePellet(Spawn::SmartPooler& pooler, const Engine::Vec3& position, const Engine::Quat& rotation,
                       const Engine::Vec3& direction);
    void EjectShell(Spawn::SmartPooler& pooler);
    Engine::Transform& MuzzleAt(int index) const;

    // The tag of the projectile template: the aim ray looks through the launcher's own projectiles.
    std::string missileTag;
};

}  // namespace App::Weapons

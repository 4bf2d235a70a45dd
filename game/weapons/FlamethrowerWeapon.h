#pragma once
// The flamethrower: a weapon object of the shooting module that burns fuel instead of cartridges. A tank holds
// 100 units and burns 16 a second (6.25 s of flame); an empty tank is swapped for a spare one in 2.5 s. While
// it fires, the flame is a trigger volume reaching from the nozzle to the first wall (at most `maxDistance`),
// which heats the people in it (1.4 a second: about 0.83 s of flame sets a person alight) and burns vehicles
// (100 points a second), each entity once per physics step however many of its colliders are in the flame.
//
// It counts as firing while Shoot() was called in this frame or the previous one. Counting frames rather than
// comparing clock readings keeps a held button a steady flame whatever the length of the frames.
#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "game/core/DurationTimer.h"
#include "game/core/WhoIs.h"
#include "game/weapons/IWeapon.h"

namespace App {
class TriggerStaySensor;
}
namespace App::Particles {
class ParticlesGroup;
}

namespace App::Weapons {

class FlamethrowerWeapon : public Engine::Behaviour, public IWeapon {
public:
    static constexpr float AmmoDecreaseSpeed = 16.0f;
    static constexpr float ReloadDuration = 2.5f;
    static constexpr float HumanHeatSpeed = 1.4f;
    static constexpr float VehicleDamagePerSec = 100.0f;
    static constexpr float TankCapacity = 100.0f;
    static constexpr int CommonReserve = 10;
    // The flame stops this short of a wall.
    static constexpr float WallGap = 0.2f;

    // Designer data.
    Engine::Ref<Particles::ParticlesGroup> flameParticles;
    Engine::Ref<Engine::Transform> flameOuter;
    Engine::Ref<TriggerStaySensor> flameCollider;
    uint32_t layerMask = 1u;
    float maxDistance = 15.0f;
    Engine::Ref<Engine::Transform> leftHandPosition;
    std::string fireClip;
    std::string reloadClip;
    Engine::Ref<Engine::AudioSource> audioSource;

    // Fuel in the tank and spare tanks.
    float ammo = TankCapacity;
    int ammoReserve = 0;

    // IWeapon.
    Engine::GameObject* GetWeaponObject() override { return &GetGameObject(); }
    GunType GetGunType() const override { return GunType::Flamethrower; }
    bool IsAutomat() const override { return true; }
    // The nozzle looks at the point.
    void FocusMissileOuterTo(const Engine::Vec3& target) override;
    void Shoot() override;
    Engine::Transform* GetLeftHandPosition() const override { return leftHandPosition.Get(); }
    // The flame raises no shot event: the looping fire animation follows Shooting() instead.
    int RegisterOnShot(const Engine::Object* subscriber, OnShotHandler onShot) override {
        return OnShot.Subscribe(subscriber, std::move(onShot));
    }
    void UnregisterOnShot(int token) override { OnShot.Unsubscribe(token); }
    int RegisterOnReload(const Engine::Object* subscriber, OnReloadHandler onReload) override {
        return OnReload.Subscribe(subscriber, std::move(onReload));
    }
    void UnregisterOnReload(int token) override { OnReload.Unsubscribe(token); }
    // The fuel to the nearest unit, halves to the even one.
    int GetAmmo() const override;
    void SetAmmo(int value) override { ammo = static_cast<float>(value); }
    void SetAmmoReserve(int value) override { ammoReserve = value; }
    int GetAmmoReserve() const override { return ammoReserve; }
    int GetAmmoCommonReserve() const override { return CommonReserve; }
    std::string GetGunName() const override;
    // Fired in this frame or the previous one, with fuel in the tank.
    bool Shooting() const override;
    void SetOwner(Engine::GameObject* newOwner) override { owner.Reset(newOwner); }
    int GetAmmoMax() const override { return static_cast<int>(TankCapacity); }

    Engine::GameObject* GetOwner() const { return owner.Get(); }
    bool Reloading() const { return reloadTimer.Running(); }
    bool FlameActive() const;
    float FlameLength() const;

    Engine::Event<> OnShot;
    Engine::Event<> OnReload;

    void Awake() override;
    void Start() override;
    void Update() override;
    void FixedUpdate() override;
    void OnDestroy() override;

private:
    void OnFlameStay(Engine::Collider& other);
    void SetFlame(bool on);

    Engine::Ref<Engine::GameObject> owner;
    float lastShootTime = -1.0f;
    int lastShootFrame = -1;
    WhoIs::UsedTransforms checkedFlameTransforms;
    DurationTimer reloadTimer;
    int flameToken = 0;
};

}  // namespace App::Weapons

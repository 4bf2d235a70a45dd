#pragma once
// A weapon object carried by a character: one per gun kind, below the character, found by the shooting module
// (which shows the selected one, aims it and pulls its trigger). While the game runs its two counters (magazine
// and reserve) are the authoritative ammunition; the save holds a copy that the inventory refreshes.
//
// The firearms implement it with WeaponLauncher, the flamethrower with fuel instead of cartridges. The
// operations are declared in a fixed order; implementations keep that order's meaning.
#include <functional>
#include <string>

#include "engine/core/Math.h"
#include "game/weapons/GunType.h"

namespace Engine {
class GameObject;
class Object;
class Transform;
}  // namespace Engine

namespace App::Weapons {

using App::GunType;

class IWeapon {
public:
    // Parameterless callbacks of the shot and reload events.
    using OnShotHandler = std::function<void()>;
    using OnReloadHandler = std::function<void()>;

    virtual ~IWeapon() = default;

    // The weapon's scene object (shown or hidden by the shooting module).
    virtual Engine::GameObject* GetWeaponObject() = 0;
    virtual GunType GetGunType() const = 0;
    // True: fires while the button is held; false: one shot per press.
    virtual bool IsAutomat() const = 0;
    // Turns the current muzzle towards a world point.
    virtual void FocusMissileOuterTo(const Engine::Vec3& target) = 0;
    // Tries to fire once (the weapon's own rules may refuse: rate, ammunition, reload).
    virtual void Shoot() = 0;
    // Where the left hand grips, or nothing.
    virtual Engine::Transform* GetLeftHandPosition() const = 0;
    // The events raised after each shot and when a reload begins. Registering returns a token for the matching
    // Unregister; a callback registered with a subscriber is dropped once that subscriber is destroyed.
    virtual int RegisterOnShot(const Engine::Object* subscriber, OnShotHandler onShot) = 0;
    virtual void UnregisterOnShot(int token) = 0;
    virtual int RegisterOnReload(const Engine::Object* subscriber, OnReloadHandler onReload) = 0;
    virtual void UnregisterOnReload(int token) = 0;
    // Rounds in the magazine.
    virtual int GetAmmo() const = 0;
    virtual void SetAmmo(int ammo) = 0;
    virtual void SetAmmoReserve(int ammoReserve) = 0;
    // Rounds outside the magazine.
    virtual int GetAmmoReserve() const = 0;
    // The reserve a pick-up of this gun grants.
    virtual int GetAmmoCommonReserve() const = 0;
    // Display name.
    virtual std::string GetGunName() const = 0;
    // True while the weapon fires continuously (drives the looping fire animation).
    virtual bool Shooting() const = 0;
    // The character that holds it.
    virtual void SetOwner(Engine::GameObject* owner) = 0;
    // A full magazine (a full tank for the flamethrower): what a pick-up or a bought gun comes with.
    virtual int GetAmmoMax() const = 0;
};

}  // namespace App::Weapons

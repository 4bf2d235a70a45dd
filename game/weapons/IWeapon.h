#pragma once
// A weapon object carried by a character: one per gun kind, below the character, found by the shooting module.
// While the game runs its two counters (magazine and reserve) are the authoritative ammunition; the save holds a
// copy that the inventory refreshes.
//
// These are the operations the inventory, the pick-up factory and the catalogue need; firing, aiming, the hand
// grip and the shot and reload events join them with the weapons that fire.
#include <string>

#include "game/weapons/GunType.h"

namespace Engine {
class GameObject;
}

namespace App::Weapons {

using App::GunType;

class IWeapon {
public:
    virtual ~IWeapon() = default;

    virtual Engine::GameObject* GetWeaponObject() = 0;
    virtual GunType GetGunType() const = 0;
    virtual std::string GetGunName() const = 0;
    virtual int GetAmmo() const = 0;
    virtual void SetAmmo(int ammo) = 0;
    virtual int GetAmmoReserve() const = 0;
    virtual void SetAmmoReserve(int ammoReserve) = 0;
    // The reserve a pick-up of this gun grants.
    virtual int GetAmmoCommonReserve() const = 0;
    // A full magazine (a full tank for the flamethrower): what a pick-up or a bought gun comes with.
    virtual int GetAmmoMax() const = 0;
};

}  // namespace App::Weapons

#include "game/weapons/ShotController.h"

#include "engine/core/GameObject.h"

namespace App::Weapons {

void ShotController::Awake() {
    // Hidden weapon objects are the character's too.
    for (IWeapon* weapon : GetGameObject().GetComponentsInChildren<IWeapon>(true)) weapons.emplace_back(weapon);
}

bool ShotController::HasGuns() const {
    for (const auto& weapon : weapons)
        if (weapon) return true;
    return false;
}

IWeapon* ShotController::GetWeapon(GunType type) const {
    for (const auto& ref : weapons)
        if (IWeapon* weapon = ref.Get(); weapon && weapon->GetGunType() == type) return weapon;
    return nullptr;
}

std::vector<IWeapon*> ShotController::GetAllWeapons() const {
    std::vector<IWeapon*> all;
    for (const auto& ref : weapons)
        if (IWeapon* weapon = ref.Get()) all.push_back(weapon);
    return all;
}

}  // namespace App::Weapons

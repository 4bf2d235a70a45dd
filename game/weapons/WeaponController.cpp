/*
 * Gathers the launchers below the mount on waking, gives them the shared tags and cross-hair
 * setting at the start, and marks one of them live every frame. Switching only changes
 * CurrentWeapon; OnActive follows at the next Update, whereas LaunchWeapon shoots at once.
 */
#include "game/weapons/WeaponController.h"

#include "engine/core/GameObject.h"
#include "game/weapons/WeaponLauncher.h"

namespace App::Guns {

void WeaponController::Awake() {
    WeaponLists.clear();
    for (Weapons::WeaponLauncher* launcher : GetGameObject().GetComponentsInChildren<Weapons::WeaponLauncher>(true))
        WeaponLists.emplace_back(launcher);
}

void WeaponController::Start() {
    for (auto& slot : WeaponLists)
        if (Weapons::WeaponLauncher* launcher = slot.Get()) {
            launcher->TargetTag = TargetTag;
            launcher->ShowCrosshair = ShowCrosshair;
        }
}

void WeaponController::Update() {
    // All are cleared before the current one is set, so an index out of range leaves none live.
    for (auto& slot : WeaponLists)
        if (Weapons::WeaponLauncher* launcher = slot.Get()) launcher->OnActive = false;
    if (Weapons::WeaponLauncher* current = GetCurrentWeapon()) current->OnActive = true;
}

Weapons::WeaponLauncher* WeaponController::GetCurrentWeapon() const {
    if (CurrentWeapon < 0 || CurrentWeapon >= static_cast<int>(WeaponLists.size())) return nullptr;
    return WeaponLists[static_cast<size_t>(CurrentWeapon)].Get();
}

void WeaponController::LaunchWeapon() {
    if (Weapons::WeaponLauncher* current = GetCurrentWeapon()) current->Shoot();
}

void WeaponController::LaunchWeapon(int index) {
    CurrentWeapon = index;
    LaunchWeapon();
}

void WeaponController::SwitchWeapon() {
    ++CurrentWeapon;
    // With three launchers, 2 becomes 3 and wraps to 0. An empty list also ends at 0, where
    // GetCurrentWeapon gives null.
    if (CurrentWeapon >= static_cast<int>(WeaponLists.size())) CurrentWeapon = 0;
}

}  // namespace App::Guns

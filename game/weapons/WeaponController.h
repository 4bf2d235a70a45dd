#pragma once
// A small rack of launchers on a vehicle's gun mount (the helicopter's minigun): one of them, CurrentWeapon, is
// live at a time; the others are not.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace App::Weapons {
class WeaponLauncher;
}

namespace App::Guns {

class WeaponController : public Engine::Behaviour {
public:
    std::vector<std::string> TargetTag{"Enemy"};
    std::vector<Engine::Ref<Weapons::WeaponLauncher>> WeaponLists;
    int CurrentWeapon = 0;
    bool ShowCrosshair = false;

    // The launcher at CurrentWeapon, or nothing when the index is out of range or the slot empty.
    Weapons::WeaponLauncher* GetCurrentWeapon() const;
    void LaunchWeapon();
    void LaunchWeapon(int index);
    // The next launcher, back to the first past the last.
    void SwitchWeapon();

    void Start() override;
    void Update() override;

protected:
    void Awake() override;
};

}  // namespace App::Guns

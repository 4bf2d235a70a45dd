#pragma once
// The gun-switch controls of the player: the next owned gun on nextButton, the previous one on previousButton
// (bare hands sit between the last gun and the first), while the player has control of the character. While a
// gun is out it switches the input's "Gun" context on, in which some pad buttons change meaning.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace App::Player {
class PlayerController;
}

namespace App::Weapons {

class ShotController;
class WeaponInventory;

class WeaponSwitchInput : public Engine::Behaviour {
public:
    static constexpr const char* GunControls = "Gun";

    std::string nextButton = "SwitchWeaponButton";
    std::string previousButton = "PreviousWeaponButton";

    void Update() override;
    void OnDisable() override;

protected:
    void Awake() override;

private:
    Engine::Ref<WeaponInventory> inventory;
    Engine::Ref<Player::PlayerController> controller;
    Engine::Ref<ShotController> shotController;
};

}  // namespace App::Weapons

#pragma once
// The gun-switch controls of the player: the next owned gun on nextButton, the previous one on previousButton
// (bare hands sit between the last gun and the first), while the player has control of the character.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace App::Player {
class PlayerController;
}

namespace App::Weapons {

class WeaponInventory;

class WeaponSwitchInput : public Engine::Behaviour {
public:
    std::string nextButton = "SwitchWeaponButton";
    std::string previousButton = "PreviousWeaponButton";

    void Update() override;

protected:
    void Awake() override;

private:
    Engine::Ref<WeaponInventory> inventory;
    Engine::Ref<Player::PlayerController> controller;
};

}  // namespace App::Weapons

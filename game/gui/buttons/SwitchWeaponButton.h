#pragma once
// Takes out the next owned gun (bare hands lie between the last and the first) of the player's character.
#include "engine/core/Ref.h"
#include "game/gui/buttons/PanelButton.h"

namespace App::Weapons {
class WeaponInventory;
}

namespace App::GUI {

class SwitchWeaponButton : public PanelButton {
public:
    Engine::Ref<Weapons::WeaponInventory> weaponInventory;

    void Press() override;

protected:
    void Awake() override;
};

}  // namespace App::GUI

#include "game/weapons/WeaponSwitchInput.h"

#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "game/core/ComponentLookupExtensions.h"
#include "game/player/PlayerController.h"
#include "game/weapons/WeaponInventory.h"

namespace App::Weapons {

void WeaponSwitchInput::Awake() {
    inventory.Reset(GetComponentSafe<WeaponInventory>(*this));
    controller.Reset(GetComponent<Player::PlayerController>());
}

void WeaponSwitchInput::Update() {
    WeaponInventory* weapons = inventory.Get();
    if (!weapons) return;
    if (Player::PlayerController* player = controller.Get(); player && !player->Controlled()) return;
    const Engine::Input& input = GetWorld().Slot<Engine::Input>();
    if (input.GetButtonDown(nextButton)) weapons->SwitchGun();
    else if (input.GetButtonDown(previousButton)) weapons->SwitchGunBack();
}

}  // namespace App::Weapons

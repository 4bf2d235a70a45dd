/*
 * Turns button presses into gun cycling on the WeaponInventory and mirrors the ShotController's
 * running state into an input context.
 */
#include "game/weapons/WeaponSwitchInput.h"

#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "game/core/ComponentLookupExtensions.h"
#include "game/player/PlayerController.h"
#include "game/weapons/ShotController.h"
#include "game/weapons/WeaponInventory.h"

namespace App::Weapons {

void WeaponSwitchInput::Awake() {
    inventory.Reset(GetComponentSafe<WeaponInventory>(*this));
    controller.Reset(GetComponent<Player::PlayerController>());
    shotController.Reset(GetComponent<ShotController>());
}

// Update does not run while disabled, so without this the context would stay as last set.
void WeaponSwitchInput::OnDisable() { GetWorld().Slot<Engine::Input>().SetContext(GunControls, false); }

void WeaponSwitchInput::Update() {
    Engine::Input& input = GetWorld().Slot<Engine::Input>();
    const ShotController* shot = shotController.Get();
    input.SetContext(GunControls, shot && shot->Running());
    WeaponInventory* weapons = inventory.Get();
    if (!weapons) return;
    // Without a PlayerController the check passes and the buttons work. When both go down in one
    // frame, next wins.
    if (Player::PlayerController* player = controller.Get(); player && !player->Controlled()) return;
    if (input.GetButtonDown(nextButton)) weapons->SwitchGun();
    else if (input.GetButtonDown(previousButton)) weapons->SwitchGunBack();
}

}  // namespace App::Weapons

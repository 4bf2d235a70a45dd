/*
 * Finds the weapon inventory on the player's character at Awake and asks it to switch guns on each
 * press.
 */
#include "game/gui/buttons/SwitchWeaponButton.h"

#include "engine/core/GameObject.h"
#include "game/core/ServiceLocator.h"
#include "game/player/PlayerModel.h"
#include "game/weapons/WeaponInventory.h"

namespace App::GUI {

void SwitchWeaponButton::Awake() {
    PanelButton::Awake();
    // A missing player model, character or inventory leaves the reference empty, and Press then
    // does nothing.
    const auto player = ServiceLocator::GetPlayerModel();
    Engine::GameObject* character = player ? player->CharacterObject.Get() : nullptr;
    weaponInventory.Reset(character ? character->GetComponent<Weapons::WeaponInventory>() : nullptr);
}

void SwitchWeaponButton::Press() {
    if (Weapons::WeaponInventory* inventory = weaponInventory.Get()) inventory->SwitchGun();
}

}  // namespace App::GUI

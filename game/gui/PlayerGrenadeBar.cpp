#include "game/gui/PlayerGrenadeBar.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/ui/Text.h"
#include "game/core/ServiceLocator.h"
#include "game/core/Tags.h"
#include "game/economy/GunSaveEntity.h"
#include "game/weapons/GrenadeThrowController.h"
#include "game/weapons/WeaponInventory.h"

namespace App::GUI::Player {

void PlayerGrenadeBar::Show(bool value) {
    if (shown == value) return;
    shown = value;
    if (Engine::GameObject* b = button.Get()) b->SetActive(value);
    if (Engine::Text* t = label.Get()) t->SetEnabled(value);
    if (Engine::Text* t = kindLabel.Get()) t->SetEnabled(value);
}

void PlayerGrenadeBar::Update() {
    // The player's character may be exchanged: look it up again whenever the one we had is gone.
    if (!grenadeThrowController)
        if (Engine::GameObject* player = ServiceLocator::GetTaggedObject(Tags::Player, false)) {
            grenadeThrowController.Reset(player->GetComponent<Weapons::GrenadeThrowController>());
            weaponInventory.Reset(player->GetComponent<Weapons::WeaponInventory>());
        }
    Weapons::GrenadeThrowController* thrower = grenadeThrowController.Get();
    if (!thrower) {
        Show(false);
        return;
    }
    if (GetWorld().Slot<Engine::Input>().GetButtonDown(SwitchButton))
        if (Weapons::WeaponInventory* inventory = weaponInventory.Get()) inventory->SwitchGrenade();
    const auto entry = thrower->GetGrenadeSave();
    if (!entry) {
        Show(false);
        return;
    }
    Show(true);
    if (entry->GunType() != lastGrenadeType) {
        lastGrenadeType = entry->GunType();
        if (Engine::Text* t = kindLabel.Get()) t->SetText(GunTypeName(lastGrenadeType));
    }
    if (entry->ammo != lastAmmo) {
        lastAmmo = entry->ammo;
        if (Engine::Text* t = label.Get()) t->SetText(std::to_string(lastAmmo));
    }
}

}  // namespace App::GUI::Player

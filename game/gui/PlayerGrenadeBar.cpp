/*
 * Shows the grenade kind in hand and its count for the current character, and passes the switch
 * control's press to the inventory. Each frame Update reads the thrower's grenade entry, hides the
 * bar if there is none, and otherwise rewrites the icons or the count only where they differ from
 * what was last shown. The binding clears those remembered values when the character changes.
 */
#include "game/gui/PlayerGrenadeBar.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/TouchControl.h"
#include "game/core/ServiceLocator.h"
#include "game/core/TemplatesContainer.h"
#include "game/economy/GunSaveEntity.h"
#include "game/gui/HudReport.h"
#include "game/weapons/GrenadeThrowController.h"
#include "game/weapons/WeaponInfo.h"
#include "game/weapons/WeaponInventory.h"

namespace App::GUI::Player {

void PlayerGrenadeBar::Start() {
    HudReport::Add(GetWorld());
    binding.Bind(*this, [this](Engine::GameObject* character) {
        grenadeThrowController.Reset(character ? character->GetComponent<Weapons::GrenadeThrowController>() : nullptr);
        weaponInventory.Reset(character ? character->GetComponent<Weapons::WeaponInventory>() : nullptr);
        // Another character's grenades: show its kind and count at once.
        lastGrenadeType = GunType::Unknown;
        // No real count is -1, so the next Update writes the number even when it is 0.
        lastAmmo = -1;
    });
}

void PlayerGrenadeBar::Show(bool value) {
    // The switch is a shared widget too: the on-foot panel shows it whenever it comes back, so its state is
    // checked every frame rather than remembered.
    if (Engine::GameObject* b = button.Get(); b && b->ActiveSelf() != value) b->SetActive(value);
    // The labels and the image belong to this bar, so they are touched only on a change. The flag
    // starts as true: a first Show(false) hides them, while a first Show(true) leaves them as they
    // are.
    if (shown == value) return;
    shown = value;
    if (Engine::Text* t = label.Get()) t->SetEnabled(value);
    if (Engine::Text* t = kindLabel.Get()) t->SetEnabled(value);
    if (Engine::Image* i = image.Get()) i->SetEnabled(value);
}

void PlayerGrenadeBar::ShowKind(GunType kind) {
    // The name is set before the template lookup, so it is right even when no template is found
    // and the old icons stay.
    if (Engine::Text* t = kindLabel.Get()) t->SetText(GunTypeName(kind));
    auto* templates = ServiceLocator::Get<TemplatesContainer>(false);
    GunCatalogue* catalogue = templates ? templates->gunCatalogue.Get() : nullptr;
    const Weapons::WeaponInfo* info = catalogue ? catalogue->GrenadeTemplate(kind) : nullptr;
    if (!info) return;
    if (Engine::Image* i = image.Get()) i->SetSprite(info->icon);
    if (Engine::GameObject* b = button.Get())
        if (auto* control = b->GetComponent<Engine::TouchControl>()) control->SetSprites(info->icon, info->icon);
    if (Engine::Image* i = throwGrenadeImage.Get()) i->SetSprite(info->icon);
    if (Engine::TouchControl* control = throwGrenadeButton.Get()) control->SetSprites(info->icon, info->icon);
}

void PlayerGrenadeBar::Update() {
    // Handled before the entry is read, so that a switch made here can show in the same frame.
    if (GetWorld().Slot<Engine::Input>().GetButtonDown(SwitchButton))
        if (Weapons::WeaponInventory* inventory = weaponInventory.Get()) inventory->SwitchGrenade();
    Weapons::GrenadeThrowController* thrower = grenadeThrowController.Get();
    // A missing thrower and a thrower without an entry are treated alike: the bar is hidden.
    const auto entry = thrower ? thrower->GetGrenadeSave() : nullptr;
    if (!entry) {
        Show(false);
        return;
    }
    Show(true);
    if (entry->GunType() != lastGrenadeType) {
        // Remembered before ShowKind, which reads it as its argument.
        lastGrenadeType = entry->GunType();
        ShowKind(lastGrenadeType);
    }
    if (entry->ammo != lastAmmo) {
        lastAmmo = entry->ammo;
        if (Engine::Text* t = label.Get()) t->SetText(std::to_string(lastAmmo));
    }
}

}  // namespace App::GUI::Player

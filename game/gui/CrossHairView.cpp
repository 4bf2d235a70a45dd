/*
 * Decides each frame whether the player is aiming, with a gun in hand or from the helicopter, and
 * switches the widget's graphics to match. The player binding supplies the current character's
 * shooting and flying components, which Update then polls. The ammunition label is rewritten only
 * when the magazine, the reserve or the reload state differs from the cached values, so whatever
 * clears the label must also reset that cache.
 */
#include "game/gui/CrossHairView.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "game/gui/HudReport.h"
#include "game/weapons/ShotController.h"
#include "game/vehicles/HelicopterDriver.h"
#include "game/vehicles/helicopter/HelicopterManager.h"
#include "game/weapons/WeaponLauncher.h"

namespace App::GUI {

void CrossHairView::Awake() {
    HudReport::Add(GetWorld());
    // The field starts as true, so this call gets past the early return in Show and really
    // switches the graphics off.
    Show(false);
}

void CrossHairView::Show(bool value) {
    if (shown == value) return;
    shown = value;
    for (Engine::Graphic* graphic : GetGameObject().GetComponentsInChildren<Engine::Graphic>(true))
        graphic->SetEnabled(value);
}

void CrossHairView::Start() {
    binding.Bind(*this, [this](Engine::GameObject* character) {
        shooter.Reset(character ? character->GetComponent<Weapons::ShotController>() : nullptr);
        pilot.Reset(character ? character->GetComponent<Vehicles::HelicopterDriver>() : nullptr);
        // Marks the cached counts as stale, so that the new character's gun is written out even if
        // it holds the same rounds as the previous one.
        lastMagazine = lastReserve = -1;
    });
}

std::string CrossHairView::AmmoText() const {
    const Engine::Text* label = ammoLabel.Get();
    return shown && label ? label->GetText() : std::string();
}

void CrossHairView::Update() {
    const Weapons::ShotController* shot = shooter.Get();
    const bool holding = shot && shot->Running() && shot->GetWeapon() != nullptr;
    // The helicopter's minigun aims where the cross-hair points too; its rounds never run out.
    const Vehicles::HelicopterDriver* flying = pilot.Get();
    const Vehicles::HelicopterManager* helicopter = flying && flying->running ? flying->Manager() : nullptr;
    const bool piloting = helicopter && helicopter->active;
    Show(holding || piloting);
    Engine::Text* label = ammoLabel.Get();
    // Flying without a gun shows the cross-hair but no counter. The cache is reset along with the
    // text; otherwise picking up a gun with unchanged counts would hit the early return below and
    // leave the label blank.
    if (piloting && !holding && label && !label->text.empty()) {
        label->text.clear();
        lastMagazine = lastReserve = -1;
    }
    if (!holding || !label) return;
    const Weapons::IWeapon* weapon = shot->GetWeapon();
    const auto* launcher = dynamic_cast<const Weapons::WeaponLauncher*>(weapon);
    const bool reloading = launcher && launcher->Reloading;
    const int magazine = weapon->GetAmmo();
    const int reserve = weapon->GetAmmoReserve();
    if (magazine == lastMagazine && reserve == lastReserve && reloading == lastReloading) return;
    lastMagazine = magazine;
    lastReserve = reserve;
    lastReloading = reloading;
    // A magazine of 12 and a reserve of 36 give "12 / 36", and during a reload "Reloading... /
    // 36".
    label->text = reloading ? "Reloading... / " + std::to_string(reserve)
                            : std::to_string(magazine) + " / " + std::to_string(reserve);
}

}  // namespace App::GUI

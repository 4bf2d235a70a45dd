#include "game/gui/CrossHairView.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "game/core/ServiceLocator.h"
#include "game/core/Tags.h"
#include "game/weapons/ShotController.h"
#include "game/weapons/WeaponLauncher.h"

namespace App::GUI {

void CrossHairView::Awake() { Show(false); }

void CrossHairView::Show(bool value) {
    if (shown == value) return;
    shown = value;
    for (Engine::Graphic* graphic : GetGameObject().GetComponentsInChildren<Engine::Graphic>(true))
        graphic->SetEnabled(value);
}

void CrossHairView::Update() {
    // The player's character may be exchanged: look it up again whenever the one we had is gone.
    if (!shooter)
        if (Engine::GameObject* player = ServiceLocator::GetTaggedObject(Tags::Player, false))
            shooter.Reset(player->GetComponent<Weapons::ShotController>());
    const Weapons::ShotController* shot = shooter.Get();
    const bool holding = shot && shot->Running() && shot->GetWeapon() != nullptr;
    Show(holding);
    Engine::Text* label = ammoLabel.Get();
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
    label->text = reloading ? "Reloading... / " + std::to_string(reserve)
                            : std::to_string(magazine) + " / " + std::to_string(reserve);
}

}  // namespace App::GUI

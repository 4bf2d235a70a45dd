#pragma once
// The grenade bar of the heads-up display: the grenade-switch control takes the next grenade kind that has
// grenades left, and the bar shows the selected kind and how many of it are left. With no kind selected the
// bar and its switch are hidden.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/weapons/GunType.h"

namespace Engine {
class Text;
}
namespace App::Weapons {
class GrenadeThrowController;
class WeaponInventory;
}  // namespace App::Weapons

namespace App::GUI::Player {

class PlayerGrenadeBar : public Engine::Behaviour {
public:
    static constexpr const char* SwitchButton = "SwitchGrenadeButton";

    // Designer data: the count, the kind's name (in place of its icon), and the switch button shown or hidden.
    Engine::Ref<Engine::Text> label;
    Engine::Ref<Engine::Text> kindLabel;
    Engine::Ref<Engine::GameObject> button;

    void Update() override;

private:
    void Show(bool shown);

    Engine::Ref<Weapons::GrenadeThrowController> grenadeThrowController;
    Engine::Ref<Weapons::WeaponInventory> weaponInventory;
    GunType lastGrenadeType = GunType::Unknown;
    int lastAmmo = -1;
    bool shown = true;
};

}  // namespace App::GUI::Player

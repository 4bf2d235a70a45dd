#pragma once
// The grenade bar of the heads-up display: the grenade-switch control takes the next grenade kind that has
// grenades left, and the bar shows the kind in hand (its icon on the switch and on the throw button, and its name)
// and how many of it are left. With none left of the kind in hand, or none in hand, the switch is hidden.
// Bound to the current character (the thrower and the inventory) before its first frame and again whenever the
// player model switches characters.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/core/PlayerSwitchBinding.h"
#include "game/weapons/GunType.h"

namespace Engine {
class Image;
class Text;
class TouchControl;
}  // namespace Engine
namespace App {
class GunCatalogue;
}
namespace App::Weapons {
class GrenadeThrowController;
class WeaponInventory;
}  // namespace App::Weapons

namespace App::GUI::Player {

class PlayerGrenadeBar : public Engine::Behaviour {
public:
    static constexpr const char* SwitchButton = "SwitchGrenadeButton";

    // Designer data, each optional: the count; the switch button (shown or hidden) and its image; the throw
    // button and its image; the kind's name, which stands in for the icon where no picture is drawn.
    Engine::Ref<Engine::Text> label;
    Engine::Ref<Engine::GameObject> button;
    Engine::Ref<Engine::Image> image;
    Engine::Ref<Engine::Image> throwGrenadeImage;
    Engine::Ref<Engine::TouchControl> throwGrenadeButton;
    Engine::Ref<Engine::Text> kindLabel;

    void Start() override;
    void Update() override;

private:
    void Show(bool shown);
    void ShowKind(GunType kind);

    PlayerSwitchBinding binding;
    Engine::Ref<Weapons::GrenadeThrowController> grenadeThrowController;
    Engine::Ref<Weapons::WeaponInventory> weaponInventory;
    GunType lastGrenadeType = GunType::Unknown;
    int lastAmmo = -1;
    bool shown = true;
};

}  // namespace App::GUI::Player

#pragma once
// The cross-hair and the ammunition counter of the player's gun: drawn only while the player holds a gun (the
// shooting module runs) or flies the helicopter (without a counter: its minigun never runs dry), hidden with bare
// hands, in other vehicles and on the rope. The widget object itself stays
// active, so that the aim finds it by its tag at any time; only its pictures and labels come and go.
// Bound to the current character's shooting before its first frame and again whenever the player model switches
// characters.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/core/PlayerSwitchBinding.h"

namespace Engine {
class Text;
}
namespace App::Vehicles {
class HelicopterDriver;
}
namespace App::Weapons {
class ShotController;
}

namespace App::GUI {

class CrossHairView : public Engine::Behaviour {
public:
    // Shows "magazine / reserve", or the reload under way; optional.
    Engine::Ref<Engine::Text> ammoLabel;

    bool Shown() const { return shown; }
    // What the ammunition counter shows ("12 / 36"); empty while no gun is held.
    std::string AmmoText() const;

    void Start() override;
    void Update() override;

protected:
    void Awake() override;

private:
    void Show(bool value);

    PlayerSwitchBinding binding;
    Engine::Ref<Weapons::ShotController> shooter;
    Engine::Ref<Vehicles::HelicopterDriver> pilot;
    bool shown = true;
    int lastMagazine = -1;
    int lastReserve = -1;
    bool lastReloading = false;
};

}  // namespace App::GUI

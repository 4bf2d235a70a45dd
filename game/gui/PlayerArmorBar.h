#pragma once
// The player's armour as a slider (0..1). Bound to the current character's armour before its first frame and
// again whenever the player model switches characters; without one the slider keeps its last value.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/core/PlayerSwitchBinding.h"

namespace Engine {
class Slider;
}
namespace App {
class Armor;
}

namespace App::GUI::Player {

class PlayerArmorBar : public Engine::Behaviour {
public:
    Engine::Ref<Engine::Slider> slider;

    const Armor* Target() const { return armor.Get(); }

    void Awake() override;
    void Start() override;
    void Update() override;

private:
    PlayerSwitchBinding binding;
    Engine::Ref<Armor> armor;
};

}  // namespace App::GUI::Player

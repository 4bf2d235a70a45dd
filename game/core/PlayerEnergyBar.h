#pragma once
// The player's energy bar; bound to the current character like the health bar.
#include "game/core/EnergyBar.h"
#include "game/core/PlayerSwitchBinding.h"

namespace App {

class PlayerEnergyBar : public EnergyBar {
public:
    void Start() override;

private:
    PlayerSwitchBinding binding;
};

}  // namespace App

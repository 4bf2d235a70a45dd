#pragma once
// The player's energy bar; follows the current character like the health bar.
#include "game/core/EnergyBar.h"

namespace App {

class PlayerEnergyBar : public EnergyBar {
public:
    void Start() override;
    void Update() override;

private:
    void Follow();
};

}  // namespace App

#pragma once
// The player's health bar. Bound before its first frame to the current character's health and again whenever the
// player model switches characters; a destroyed character's health is never kept.
#include "game/core/HealthBar.h"
#include "game/core/PlayerSwitchBinding.h"

namespace App {

class PlayerHealthBar : public HealthBar {
public:
    void Start() override;

private:
    PlayerSwitchBinding binding;
};

}  // namespace App

#pragma once
// The player's health bar. It follows the current character: when the character is exchanged or destroyed it
// binds to the new one, and it never keeps a destroyed character's health.
#include "game/core/HealthBar.h"

namespace App {

class PlayerHealthBar : public HealthBar {
public:
    void Start() override;
    void Update() override;

private:
    void Follow();
};

}  // namespace App

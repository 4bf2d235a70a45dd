/*
 * Each character handed over replaces the energy that the base class reads in Update; no character
 * empties it.
 */
#include "game/core/PlayerEnergyBar.h"

#include "game/core/EnergyScript.h"

namespace App {

void PlayerEnergyBar::Start() {
    binding.Bind(*this, [this](Engine::GameObject* character) {
        energy.Reset(character ? character->GetComponent<EnergyScript>() : nullptr);
    });
}

}  // namespace App

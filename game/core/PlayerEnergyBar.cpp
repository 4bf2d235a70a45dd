#include "game/core/PlayerEnergyBar.h"

#include "game/core/EnergyScript.h"
#include "game/core/PlayerCharacter.h"

namespace App {

void PlayerEnergyBar::Follow() {
    Engine::GameObject* character = CurrentPlayerCharacter();
    EnergyScript* wanted = character ? character->GetComponent<EnergyScript>() : nullptr;
    if (wanted != energy.Get()) energy.Reset(wanted);
}

void PlayerEnergyBar::Start() { Follow(); }

void PlayerEnergyBar::Update() {
    Follow();
    EnergyBar::Update();
}

}  // namespace App

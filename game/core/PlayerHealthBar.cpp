#include "game/core/PlayerHealthBar.h"

#include "game/core/Health.h"
#include "game/core/PlayerCharacter.h"

namespace App {

void PlayerHealthBar::Follow() {
    Engine::GameObject* character = CurrentPlayerCharacter();
    Health* wanted = character ? character->GetComponent<Health>() : nullptr;
    if (wanted != health.Get()) Bind(wanted);
}

void PlayerHealthBar::Start() { Follow(); }

void PlayerHealthBar::Update() {
    Follow();
    HealthBar::Update();
}

}  // namespace App

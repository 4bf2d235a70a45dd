/*
 * Each character handed over goes through the base class's Bind, which also refreshes the label.
 */
#include "game/core/PlayerHealthBar.h"

#include "game/core/Health.h"

namespace App {

void PlayerHealthBar::Start() {
    binding.Bind(*this, [this](Engine::GameObject* character) {
        Bind(character ? character->GetComponent<Health>() : nullptr);
    });
}

}  // namespace App

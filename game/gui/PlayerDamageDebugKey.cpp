/*
 * Turns two key presses into damage or revival of the current player character, which is looked up
 * afresh for each press.
 */
#include "game/gui/PlayerDamageDebugKey.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "game/core/Health.h"
#include "game/core/ServiceLocator.h"
#include "game/core/Tags.h"
#include "game/player/PlayerExplosion.h"
#include "game/player/PlayerModel.h"

namespace App::GUI {

namespace {
// The player model's character comes first; one already being destroyed is passed over, and the
// object tagged as the player is taken instead. The result can be null.
Engine::GameObject* CurrentCharacter() {
    if (auto model = ServiceLocator::GetPlayerModel())
        if (Engine::GameObject* character = model->CharacterObject.Get(); character && !character->IsDestroying())
            return character;
    return ServiceLocator::GetTaggedObject(Tags::Player, false);
}
}  // namespace

void PlayerDamageDebugKey::Update() {
    const Engine::Input& input = GetWorld().Slot<Engine::Input>();
    // An empty key name switches that shortcut off.
    const bool hurt = !damageKey.empty() && input.GetKeyDown(damageKey);
    const bool revive = !reviveKey.empty() && input.GetKeyDown(reviveKey);
    if (!hurt && !revive) return;
    // Looked up at each press: the character may have been exchanged since the last one.
    Engine::GameObject* character = CurrentCharacter();
    Health* health = character ? character->GetComponent<Health>() : nullptr;
    if (!health) {
        Engine::Log::Warning("Debug key: there is no player character with a health to change.");
        return;
    }
    // Damage comes before revival: with both keys pressed in one frame, a character killed by this
    // hit can be revived at once.
    if (hurt) health->ApplyDamage(damage, 0, nullptr);
    // A living character is left alone, so this key does not heal.
    if (revive && health->Dead()) {
        health->ResetHealth(1.0f);
        // A character burned to death comes back with its own look.
        if (auto* explosion = character->GetComponent<Player::PlayerExplosion>()) explosion->ResetStates();
    }
}

}  // namespace App::GUI

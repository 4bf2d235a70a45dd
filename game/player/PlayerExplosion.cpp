/*
 * Swaps the character's two looks by turning one object on and the other off; an empty reference
 * is skipped, so either look may be absent.
 */
#include "game/player/PlayerExplosion.h"

namespace App::Player {

void PlayerExplosion::Explode() {
    if (Engine::GameObject* normal = notBurnedGO.Get()) normal->SetActive(false);
    if (Engine::GameObject* burned = burnedGO.Get()) burned->SetActive(true);
}

void PlayerExplosion::ResetStates() {
    if (Engine::GameObject* burned = burnedGO.Get()) burned->SetActive(false);
    if (Engine::GameObject* normal = notBurnedGO.Get()) normal->SetActive(true);
}

}  // namespace App::Player

#include "game/player/PlayerExplosion.h"

namespace App::Player {

void PlayerExplosion::Explode() {
    if (Engine::GameObject* normal = notBurnedGO.Get()) normal->SetActive(false);
    if (Engine::GameObject* burned = burnedGO.Get()) burned->SetActive(true);
}

}  // namespace App::Player

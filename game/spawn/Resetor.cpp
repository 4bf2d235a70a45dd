/*
 * Gathers the parts on the first reset, then walks the kept list, passing over references that no
 * longer resolve.
 */
#include "game/spawn/Resetor.h"

namespace App::Spawn {

void Resetor::ResetStates() {
    if (!collected) {
        collected = true;
        for (IResetable* part : GetGameObject().GetComponentsInChildren<IResetable>(true)) resetables.emplace_back(part);
    }
    for (const Engine::Ref<IResetable>& part : resetables)
        if (IResetable* p = part.Get()) p->ResetStates();
}

}  // namespace App::Spawn

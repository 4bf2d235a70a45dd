/*
 * Resets each person as it leaves the pool, not on return.
 */
#include "game/spawn/HumanPooler.h"

namespace App::Spawn {

Resetor* HumanPooler::Pop() {
    Resetor* person = Pooler<Resetor>::Pop();
    if (person) person->ResetStates();
    return person;
}

}  // namespace App::Spawn

/*
 * Routes people to and from three pools: Pop chooses by the requested type, Push by asking which
 * pool owns the person.
 */
#include "game/spawn/EnemyPooler.h"

namespace App::Spawn {

Resetor* EnemyPooler::Pop(EnemyType type) {
    HumanPooler* pool = nullptr;
    switch (type) {
        case EnemyType::Rescuer: pool = rescuerPooler.Get(); break;
        case EnemyType::Police: pool = policePooler.Get(); break;
        // Civil and any unlisted value end up here.
        default: pool = civilPooler.Get(); break;
    }
    return pool ? pool->Pop() : nullptr;
}

void EnemyPooler::Push(Resetor* enemyResetor) {
    if (!enemyResetor) return;
    HumanPooler* police = policePooler.Get();
    HumanPooler* rescuers = rescuerPooler.Get();
    HumanPooler* target = civilPooler.Get();
    // The civilian pool is the fallback, so its ownership is never asked.
    if (police && police->OwningItem(enemyResetor)) target = police;
    else if (rescuers && rescuers->OwningItem(enemyResetor)) target = rescuers;
    if (target) target->Push(enemyResetor);
}

}  // namespace App::Spawn

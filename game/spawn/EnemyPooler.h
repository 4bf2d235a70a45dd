#pragma once
// The city's three pools of people: civilians, police and rescuers. A missing pool counts as empty.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/spawn/EnemyType.h"
#include "game/spawn/HumanPooler.h"

namespace App::Spawn {

class EnemyPooler : public Engine::Behaviour {
public:
    Engine::Ref<HumanPooler> civilPooler;
    Engine::Ref<HumanPooler> policePooler;
    Engine::Ref<HumanPooler> rescuerPooler;

    // A reset person from the pool of that type; nothing when that pool is empty.
    Resetor* Pop(EnemyType type);
    // Back to the pool that owns the person; one that no pool owns joins the civilians.
    void Push(Resetor* enemyResetor);
    bool HasCiviles() const { return HasAny(civilPooler); }
    bool HasPolices() const { return HasAny(policePooler); }
    bool HasRescuers() const { return HasAny(rescuerPooler); }

private:
    static bool HasAny(const Engine::Ref<HumanPooler>& pool) { return pool && !pool->IsEmpty(); }
};

}  // namespace App::Spawn

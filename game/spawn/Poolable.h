#pragma once
// On every copy that the SmartPooler made: returns the copy to the stack of its template, by itself after
// autoPushTime seconds when that is positive, or when Push is called. A copy already back in its stack is not
// pushed again, so no copy can be handed out twice.
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "game/core/DurationTimer.h"

namespace App::Spawn {

class Resetor;

// The spare copies of one template, the last pushed on top.
using PoolableStack = std::vector<Engine::Ref<Engine::GameObject>>;

class Poolable : public Engine::Behaviour {
public:
    float autoPushTime = -1.0f;

    // The copy's Resetor, looked up on the first call (a missing one is remembered too).
    Resetor* GetResetor();
    void Register(const std::shared_ptr<PoolableStack>& poolables, Engine::Transform* inactiveParent);
    void Push();
    // Returns the copy by itself `seconds` from now (a muzzle flash, a shell), whatever its autoPushTime.
    void PushAfter(float seconds);
    // Waiting in its stack, hidden.
    bool Pooled() const { return pooled; }

    void OnEnable() override;
    void Update() override;

private:
    friend class SmartPooler;
    // The pooler owns the stacks; a copy outliving it has nowhere to go back to.
    std::weak_ptr<PoolableStack> poolables;
    Engine::Ref<Engine::Transform> inactiveParent;
    DurationTimer autoPushTimer;
    Engine::Ref<Resetor> resetor;
    bool resetorSearched = false;
    bool pooled = false;
};

}  // namespace App::Spawn

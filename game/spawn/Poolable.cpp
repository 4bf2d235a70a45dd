/*
 * Hands a copy back to the shared stack it was registered with, at once or when its timer runs
 * out. The pooled flag guards both ways in, and each enabling restarts the automatic countdown if
 * one is set.
 */
#include "game/spawn/Poolable.h"

#include "engine/core/GameObject.h"
#include "game/spawn/Resetor.h"

namespace App::Spawn {

Resetor* Poolable::GetResetor() {
    if (!resetorSearched) {
        // Set before the lookup, so a copy without a Resetor is searched once only.
        resetorSearched = true;
        resetor.Reset(GetComponent<Resetor>());
    }
    return resetor.Get();
}

void Poolable::Register(const std::shared_ptr<PoolableStack>& stack, Engine::Transform* parent) {
    poolables = stack;
    inactiveParent.Reset(parent);
}

void Poolable::OnEnable() {
    if (autoPushTime > 0.0f) autoPushTimer.Run(autoPushTime);
}

void Poolable::Update() {
    if (autoPushTimer.Done()) {
        autoPushTimer.Stop();
        Push();
    }
}

void Poolable::PushAfter(float seconds) {
    if (pooled) return;
    autoPushTimer.Run(seconds);
}

void Poolable::Push() {
    if (pooled) return;
    // An early manual return must cancel the countdown, or it could push the copy during its next
    // use.
    autoPushTimer.Stop();
    std::shared_ptr<PoolableStack> stack = poolables.lock();
    Engine::Transform* parent = inactiveParent.Get();
    if (!stack || !parent || GetGameObject().IsDestroying()) {
        // Not made by a live pooler: the copy is finished all the same.
        GetGameObject().SetActive(false);
        return;
    }
    pooled = true;
    stack->emplace_back(&GetGameObject());
    GetTransform().SetParent(parent);
}

}  // namespace App::Spawn

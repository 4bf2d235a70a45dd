/*
 * Hands out copies of a template, reusing a spare one before instantiating a new one. Both forms
 * of Pop go through PopImpl, which discards dead entries, sets the pose, moves the copy to the
 * scene root and resets it last. Awake must have made the holder first, since new copies are
 * registered with it.
 */
#include "game/spawn/SmartPooler.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/data/AssetDatabase.h"
#include "game/spawn/Resetor.h"

namespace App::Spawn {

void SmartPooler::Awake() {
    Engine::GameObject* holder = GetWorld().CreateObject("InactiveParent");
    inactiveParent.Reset(&holder->GetTransform());
    // Switched off before it has children, so whatever is parented under it later is inactive in
    // the hierarchy.
    holder->SetActive(false);
    holder->GetTransform().SetParent(&GetTransform(), false);
}

Engine::GameObject* SmartPooler::Pop(const Engine::TemplateRef& templateRef) {
    return PopImpl(templateRef, nullptr, nullptr);
}

Engine::GameObject* SmartPooler::Pop(const Engine::TemplateRef& templateRef, const Engine::Vec3& position,
                                     const Engine::Quat& rotation) {
    return PopImpl(templateRef, &position, &rotation);
}

int SmartPooler::SpareCount(const Engine::TemplateRef& templateRef) const {
    auto it = pooledObjects.find(templateRef.id);
    if (it == pooledObjects.end()) return 0;
    int n = 0;
    // Entries that died while waiting are not counted but stay in the stack; with three entries,
    // one of them destroyed, the result is 2.
    for (const auto& copy : *it->second)
        if (copy && !copy->IsDestroying()) ++n;
    return n;
}

Engine::GameObject* SmartPooler::PopImpl(const Engine::TemplateRef& templateRef, const Engine::Vec3* position,
                                         const Engine::Quat* rotation) {
    std::shared_ptr<PoolableStack>& stack = pooledObjects[templateRef.id];
    if (!stack) stack = std::make_shared<PoolableStack>();

    Engine::GameObject* copy = nullptr;
    Poolable* poolable = nullptr;
    while (!stack->empty() && !copy) {
        Engine::GameObject* top = stack->back().Get();
        stack->pop_back();
        if (!top || top->IsDestroying()) continue;  // destroyed while it waited
        copy = top;
        poolable = copy->GetComponent<Poolable>();
        if (!poolable) poolable = copy->AddComponent<Poolable>();
        poolable->pooled = false;
        // The pose is set while the copy is still under the inactive holder, so it doesn't wake at
        // its old place.
        if (position && rotation) copy->GetTransform().SetPositionAndRotation(*position, *rotation);
        copy->GetTransform().SetParent(nullptr);
    }
    if (!copy) {
        Engine::World& world = GetWorld();
        Engine::AssetDatabase& assets = world.GetOrAddSystem<Engine::AssetDatabase>();
        copy = position && rotation ? assets.Instantiate(world, templateRef, *position, *rotation)
                                    : assets.Instantiate(world, templateRef.id);
        if (!copy) return nullptr;
        poolable = copy->GetComponent<Poolable>();
        if (!poolable) poolable = copy->AddComponent<Poolable>();
        // The copy shares ownership of its template's stack, which lets its Poolable return it
        // without asking the pooler.
        poolable->Register(stack, inactiveParent.Get());
        copy->GetTransform().SetParent(nullptr);
    }
    if (Resetor* resetor = poolable->GetResetor()) resetor->ResetStates();
    return copy;
}

}  // namespace App::Spawn

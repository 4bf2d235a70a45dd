/*
 * Keeps the list of built ragdolls and, on each fixed step, drops empty references before the
 * active ones update their joints.
 */
#include "engine/anim/RagdollSystem.h"

#include <algorithm>

#include "engine/anim/Ragdoll.h"

namespace Engine {

void RagdollSystem::OnFixedStep(World&, float) {
    ragdolls.erase(std::remove_if(ragdolls.begin(), ragdolls.end(), [](const Ref<Ragdoll>& r) { return !r; }),
                   ragdolls.end());
    for (auto& r : ragdolls)
        if (Ragdoll* d = r.Get(); d && d->IsActiveAndEnabled()) d->EnsureJoints();
}

void RagdollSystem::Register(Ragdoll& ragdoll) {
    // Registering the same ragdoll twice has no effect.
    for (auto& r : ragdolls)
        if (r.Get() == &ragdoll) return;
    ragdolls.emplace_back(&ragdoll);
}

}  // namespace Engine

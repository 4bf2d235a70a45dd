/*
 * Keeps a burning character running by sending its walker to random places on a timer, from the
 * moment the module is enabled until it is disabled.
 */
#include "game/ai/BurningAIModule.h"

#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/nav/NavMeshAgent.h"
#include "game/ai/NavmeshWalker.h"
#include "game/core/ComponentLookupExtensions.h"

namespace App::AI {

void BurningAIModule::Awake() {
    if (Engine::Transform* root = ComponentsRoot()) agent.Reset(GetComponentSafe<Engine::NavMeshAgent>(root->GetGameObject()));
    walker.Reset(GetComponentSafe<NavmeshWalker>(*this));
}

void BurningAIModule::RunSomewhere() {
    if (NavmeshWalker* w = walker.Get()) w->GoRandom(this, NavmeshWalkerSpeed::RunFast);
    // Whole seconds, 3, 4 or 5.
    const int seconds = GetWorld().GetRandom().Range(MinFindPositionSeconds, MaxFindPositionSeconds + 1);
    findPositionTimer.Run(static_cast<float>(seconds));
}

// Picks a destination at once, which also starts the timer that Update waits for.
void BurningAIModule::OnEnable() { RunSomewhere(); }

void BurningAIModule::Update() {
    const Engine::NavMeshAgent* a = agent.Get();
    // With the agent disabled, a due timer is left as it is and no destination is asked for.
    if (a && a->IsEnabled() && findPositionTimer.Done()) RunSomewhere();
}

void BurningAIModule::OnDisable() {
    if (NavmeshWalker* w = walker.Get()) w->Stop();
}

}  // namespace App::AI

/*
 * Keeps a random walk going by asking the walker in each update whether this module's command is
 * still active, and ordering a new one when it is not.
 */
#include "game/ai/FreeWalkAIModule.h"

#include "engine/core/Transform.h"
#include "engine/nav/NavMeshAgent.h"
#include "game/ai/NavmeshWalker.h"
#include "game/ai/RandomPositionFinder.h"
#include "game/core/ComponentLookupExtensions.h"
#include "game/core/ServiceLocator.h"

namespace App::AI {

void FreeWalkAIModule::Awake() {
    if (Engine::Transform* root = ComponentsRoot()) agent.Reset(GetComponentSafe<Engine::NavMeshAgent>(root->GetGameObject()));
    walker.Reset(GetComponentSafe<NavmeshWalker>(*this));
    randomPositionFinder.Reset(ServiceLocator::Get<RandomPositionFinder>());
}

void FreeWalkAIModule::Update() {
    NavmeshWalker* w = walker.Get();
    // Arrival makes the walker clear its commander and state, so the comparison fails and a new
    // destination is drawn; without the check the destination would change every frame.
    if (w && !w->CompareCommand(this, NavmeshWalkerState::RandomWalk)) w->GoRandom(this, NavmeshWalkerSpeed::Walk);
}

void FreeWalkAIModule::OnDisable() {
    if (NavmeshWalker* w = walker.Get()) w->Stop();
}

}  // namespace App::AI

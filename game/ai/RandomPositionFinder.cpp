#include "game/ai/RandomPositionFinder.h"

#include "game/ai/NavAreas.h"
#include "game/core/ServiceLocator.h"
#include "game/spawn/HumanSpawner.h"

namespace App::AI {

Engine::Vec3 RandomPositionFinder::GetRandomTargetPoint(const Engine::Transform* origin) {
    if (!initialized) {
        initialized = true;
        humanSpawner.Reset(ServiceLocator::Get<Spawn::HumanSpawner>());
    }
    Spawn::HumanSpawner* spawner = humanSpawner.Get();
    if (!spawner) return Engine::Vec3(0.0f);
    Engine::Vec3 position(0.0f);
    // A free spot on the pavement first; anywhere on the mesh, crowded or not, after that.
    if (spawner->TryFindPosition(position, origin, NavAreas::WalkableMask, WanderExtraDistance, false, false))
        return position;
    if (spawner->TryFindPosition(position, origin, NavAreas::AllAreas, WanderExtraDistance, false, true))
        return position;
    return Engine::Vec3(0.0f);
}

}  // namespace App::AI

#include "game/ai/RandomPositionFinder.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/nav/NavMeshHit.h"
#include "engine/nav/NavigationSystem.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "game/ai/NavAreas.h"
#include "game/core/ServiceLocator.h"
#include "game/core/Tags.h"

namespace App::AI {

Engine::Vec3 RandomPositionFinder::GetRandomTargetPoint(const Engine::Transform* origin) {
    Engine::Vec3 centre(0.0f);
    if (origin) centre = origin->Position();
    else if (Engine::GameObject* player = ServiceLocator::GetTaggedObject(Tags::Player, false))
        centre = player->GetTransform().Position();
    Engine::Vec3 position(0.0f);
    // A free spot on the pavement first; anywhere on the mesh, crowded or not, after that.
    if (TryFindPosition(position, centre, NavAreas::WalkableMask, WanderExtraDistance, false)) return position;
    if (TryFindPosition(position, centre, NavAreas::AllAreas, WanderExtraDistance, true)) return position;
    return Engine::Vec3(0.0f);
}

bool RandomPositionFinder::TryFindPosition(Engine::Vec3& position, const Engine::Vec3& origin, int areaMask,
                                           float maxDistanceExtra, bool skipCollisionTest) {
    position = Engine::Vec3(0.0f);
    auto* nav = GetWorld().GetSystem<Engine::NavigationSystem>();
    if (!nav) return false;
    const float radius = maxDistance + maxDistanceExtra;
    Engine::Random& random = GetWorld().GetRandom();
    for (int i = 0; i < MaxSamplingCount; ++i) {
        const Engine::Vec3 sample = origin + radius * random.InsideUnitSphere();
        Engine::NavMeshHit hit;
        if (!nav->SamplePosition(sample, radius, areaMask, hit)) continue;
        if (!skipCollisionTest && Crowded(hit.position)) continue;
        position = hit.position;
        return true;
    }
    return false;
}

bool RandomPositionFinder::Crowded(const Engine::Vec3& point) const {
    auto* physics = GetWorld().GetSystem<Engine::PhysicsWorld>();
    if (!physics) return false;
    for (Engine::Collider* c : physics->OverlapSphere(point, CollisionTestRadius)) {
        const Engine::GameObject& go = c->GetGameObject();
        if (go.CompareTag(Tags::Enemy) || go.CompareTag(Tags::Vehicle)) return true;
    }
    return false;
}

}  // namespace App::AI

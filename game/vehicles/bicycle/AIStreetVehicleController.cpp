/*
 * Keeps a navigation agent supplied with destinations. Awake fills in missing references, OnEnable
 * turns the agent on and asks for a first point, and Update then replaces the destination only
 * when no path is still being computed. The followingPlayer flag chooses between the player and
 * random points as the source, and OnDisable clears it, so following does not survive a disable.
 */
#include "game/vehicles/bicycle/AIStreetVehicleController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavMeshObstacle.h"
#include "game/ai/RandomPositionFinder.h"
#include "game/core/ComponentLookupExtensions.h"
#include "game/core/ServiceLocator.h"
#include "game/player/PlayerModel.h"

namespace App::Vehicles::Bicycle {

void AIStreetVehicleController::Awake() {
    if (!agent) agent.Reset(GetComponentSafe<Engine::NavMeshAgent>(*this));
    if (!obstacle) obstacle.Reset(GetComponent<Engine::NavMeshObstacle>());
    randomPositionFinder.Reset(ServiceLocator::Get<AI::RandomPositionFinder>(false));
    player = ServiceLocator::GetPlayerModel();
}

// A missing agent counts as nothing pending; GoToRandomPoint makes its own null checks.
bool AIStreetVehicleController::PathPending() const {
    Engine::NavMeshAgent* a = agent.Get();
    return a && a->PathPending();
}

void AIStreetVehicleController::GoToRandomPoint() {
    Engine::NavMeshAgent* a = agent.Get();
    AI::RandomPositionFinder* finder = randomPositionFinder.Get();
    if (!a || !finder || !a->IsActiveAndEnabled()) return;
    a->SetDestination(finder->GetRandomTargetPoint(&GetTransform()));
}

void AIStreetVehicleController::OnEnable() {
    if (Engine::NavMeshAgent* a = agent.Get()) a->SetEnabled(true);
    if (Engine::NavMeshObstacle* o = obstacle.Get()) o->SetEnabled(false);
    if (!PathPending()) GoToRandomPoint();
}

void AIStreetVehicleController::OnDisable() {
    if (Engine::NavMeshAgent* a = agent.Get()) a->SetEnabled(false);
    if (Engine::NavMeshObstacle* o = obstacle.Get()) o->SetEnabled(true);
    StopAnimation();
    followingPlayer = false;
}

void AIStreetVehicleController::SetFollowingPlayer(bool follow) {
    // Only the change from following to not following picks a new point; repeating false leaves
    // the current path alone.
    const bool dropped = followingPlayer && !follow;
    followingPlayer = follow;
    if (dropped && IsActiveAndEnabled() && !PathPending()) GoToRandomPoint();
}

void AIStreetVehicleController::Update() {
    Engine::NavMeshAgent* a = agent.Get();
    if (a && a->IsActiveAndEnabled() && !a->PathPending()) {
        const Engine::Transform* target = nullptr;
        // Following without a player or root transform leaves target null, and the vehicle then
        // keeps its last destination.
        if (followingPlayer && player) target = player->RootTransform.Get();
        if (target) {
            // Measured from the destination, not from the vehicle: a player 0.4 away from it keeps
            // the path, 0.6 away replaces it.
            if (Engine::Math::Distance(a->Destination(), target->Position()) > FollowReplanDistance)
                a->SetDestination(target->Position());
        } else if (!followingPlayer && glm::length(a->DesiredVelocity()) < StuckSpeed) {
            GoToRandomPoint();
        }
    }
    Animate();
}

}  // namespace App::Vehicles::Bicycle

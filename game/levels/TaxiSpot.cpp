/*
 * Serves as either end of a transport job, with isWaiter deciding which. TaxiSpots fills in the
 * job's fields and then enables the spot; from then on Update tries each frame to place a civilian
 * until one is held. PlaceCustomer moves the pooled body, stops its wandering and hands it over to
 * the component that waits for the taxi.
 */
#include "game/levels/TaxiSpot.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/Rigidbody.h"
#include "game/ai/FreeWalkAIModule.h"
#include "game/ai/NavmeshWalker.h"
#include "game/ai/TaxiStopperAIModule.h"
#include "game/core/ServiceLocator.h"
#include "game/player/PlayerModel.h"
#include "game/spawn/EnemyPooler.h"

namespace App::Missions {

void TaxiSpot::Awake() { enemyPooler.Reset(ServiceLocator::Get<Spawn::EnemyPooler>(false)); }

Engine::Transform& TaxiSpot::WaiterTransform() {
    Engine::Transform* at = waiterSpawnPosition.Get();
    return at ? *at : GetTransform();
}

void TaxiSpot::OnEnable() {
    if (Engine::GameObject* marker = spotObject.Get()) marker->SetActive(true);
}

// Only the reference is dropped: the civilian is neither moved nor given back here. The next time
// the spot is enabled as a pick-up it places a new one.
void TaxiSpot::OnDisable() {
    waitingCustomer.Reset();
    if (Engine::GameObject* marker = spotObject.Get()) marker->SetActive(false);
}

void TaxiSpot::Update() {
    if (isWaiter && !waitingCustomer) PlaceCustomer();
}

void TaxiSpot::PlaceCustomer() {
    Spawn::EnemyPooler* pools = enemyPooler.Get();
    // An empty pool only delays the customer: the spot asks again next frame.
    Spawn::Resetor* person = pools ? pools->Pop(Spawn::EnemyType::Civil) : nullptr;
    if (!person) return;
    Engine::GameObject& body = person->GetGameObject();
    const Engine::Transform& at = WaiterTransform();
    body.GetTransform().SetPositionAndRotation(at.Position(), at.Rotation());
    // The body is moved along with the transform, and its velocity cleared so that motion from its
    // earlier use does not carry it off the spot.
    if (auto* rigidbody = body.GetComponent<Engine::Rigidbody>()) {
        rigidbody->SetPosition(at.Position());
        rigidbody->SetRotation(at.Rotation());
        rigidbody->SetVelocity(Engine::Vec3(0.0f));
    }
    if (auto* wander = body.GetComponentInChildren<AI::FreeWalkAIModule>(true)) wander->SetEnabled(false);
    // An agent already running is warped to the new place; a disabled one is switched on only now,
    // when the body already stands there.
    if (auto* agent = body.GetComponent<Engine::NavMeshAgent>()) {
        if (agent->IsEnabled()) agent->Warp(at.Position());
        else agent->SetEnabled(true);
    }
    if (auto* walker = body.GetComponentInChildren<AI::NavmeshWalker>(true)) {
        const std::shared_ptr<Player::PlayerModel> model = ServiceLocator::GetPlayerModel();
        walker->hrac.Reset(model ? model->CharacterObject.Get() : nullptr);
    }
    // Stored before the stopper is looked for: a civilian that cannot wait still counts as placed,
    // so Update does not take another from the pool every frame.
    waitingCustomer.Reset(&body);
    auto* stopper = body.GetComponentInChildren<AI::TaxiStopperAIModule>(true);
    if (!stopper) {
        Engine::Log::Error("TaxiSpot '" + Name() + "': the civilian '" + body.Name() +
                           "' cannot wait for a taxi (no TaxiStopperAIModule); it walks on.");
        if (auto* wander = body.GetComponentInChildren<AI::FreeWalkAIModule>(true)) wander->SetEnabled(true);
        return;
    }
    // The door, the vehicle and the key are filled in before the stopper is enabled, so it never
    // starts its wait with those of an earlier job.
    stopper->targetHandle = doorHandle;
    stopper->carBody = vehicleBody;
    stopper->missionKey = missionKey;
    stopper->SetEnabled(true);
}

}  // namespace App::Missions

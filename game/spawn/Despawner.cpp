/*
 * Decides every frame whether its object should leave the city, by distance or by time since
 * death, and then removes it. Awake must run before OnEnable, which uses the quality read there.
 * Both reasons end in Despawn, which pools people, destroys vehicles and counts the departure on
 * the matching spawner.
 */
#include "game/spawn/Despawner.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "game/core/ComponentLookupExtensions.h"
#include "game/core/Health.h"
#include "game/core/PlayerCharacter.h"
#include "game/core/QualitySetting.h"
#include "game/core/ServiceLocator.h"
#include "game/levels/QuestKills.h"
#include "game/ai/TaxiStopperAIModule.h"
#include "game/spawn/EnemyPooler.h"
#include "game/spawn/HumanSpawner.h"
#include "game/spawn/Resetor.h"
#include "game/spawn/SpawnReport.h"
#include "game/spawn/VehicleSpawner.h"
#include "game/vehicles/VehicleComponents.h"

namespace App::Spawn {

float Despawner::VehicleDistance(int quality) {
    switch (quality) {
        case 0: return 60.0f;
        case 1: return 90.0f;
        default: return 120.0f;
    }
}

float Despawner::PedestrianDistance(int quality) {
    switch (quality) {
        case 0: return 70.0f;
        case 1: return 92.0f;
        default: return 141.0f;
    }
}

void Despawner::Awake() {
    optimalNum = QualitySetting::Get();
    // An object with both flags or neither counts as a vehicle, in agreement with IsPedestrian.
    if (vehicle || !human) {
        maxDistance = VehicleDistance(optimalNum);
    } else {
        health.Reset(GetComponentSafe<Health>(*this));
        resetor.Reset(GetComponentSafe<Resetor>(*this));
        taxiStopperAIModule.Reset(GetGameObject().GetComponentInChildren<AI::TaxiStopperAIModule>(true));
    }
    clearDistance = maxDistance;
    enemyPooler.Reset(ServiceLocator::Get<EnemyPooler>());
    SpawnReport::Add(GetWorld());
}

void Despawner::OnEnable() {
    if (!IsPedestrian()) return;
    // A person taken out of a pool stands at the scene's root, and goes a little nearer to the player.
    const float factor = GetTransform().Parent() ? 1.0f : RootFactor;
    // Worked out again on every enable, since the same person may come back with or without a
    // parent.
    maxDistance = clearDistance = factor * PedestrianDistance(optimalNum);
}

void Despawner::Update() {
    if (IsPedestrian()) {
        // This also skips the timer check below, so a seated person is not removed even if the
        // death delay has run out.
        if (GetTransform().Parent()) return;
        if (Health* h = health.Get()) {
            const bool dead = h->Dead();
            // The Running check keeps a death from being reported again on every frame of the
            // delay.
            if (dead && !deathTimer.Running()) {
                Levels::QuestKills::Report(GetGameObject().Name());
                deathTimer.Run(DeathDelay);
            } else if (!dead && deathTimer.Running()) {
                deathTimer.Stop();
            }
        }
    }
    Engine::GameObject* player = CurrentPlayerCharacter();
    if (player) playerDistance = Engine::Math::Distance(GetTransform().Position(), player->GetTransform().Position());
    const Engine::Behaviour* waiting = taxiStopperAIModule.Get();
    // Without a player nobody is too far, whatever old value playerDistance holds. An enabled taxi
    // module blocks only the distance reason, not the death timer.
    const bool tooFar = player && playerDistance > clearDistance && !(waiting && waiting->IsEnabled());
    if (deathTimer.Done() || tooFar) Despawn();
}

void Despawner::Despawn() {
    EnemyPooler* pools = enemyPooler.Get();
    if (IsPedestrian()) {
        // The component is reused with the person, so a finished timer left as it is could despawn
        // them again after leaving the pool.
        deathTimer.Stop();
        if (auto* spawner = ServiceLocator::Get<HumanSpawner>(false)) ++spawner->despawned;
        if (pools) pools->Push(resetor.Get());
        else GetGameObject().SetActive(false);
        return;
    }
    // A bicycle or a gyroboard came with its rider from the people's spawner, and goes back with it.
    const auto* hub = GetComponent<Vehicles::VehicleComponents>();
    const bool streetVehicle =
        hub && (hub->type == Vehicles::VehicleType::Bicycle || hub->type == Vehicles::VehicleType::Gyroboard);
    if (hub) {
        // The occupants are handed over before Destroy, while the hub and its seat references are
        // still usable.
        for (Engine::Transform* seated : {hub->driver.Get(), hub->passenger.Get()}) {
            if (!seated) continue;
            Resetor* person = seated->GetGameObject().GetComponent<Resetor>();
            if (!person || !pools) continue;
            pools->Push(person);
            if (streetVehicle)
                if (auto* spawner = ServiceLocator::Get<HumanSpawner>(false)) ++spawner->despawned;
        }
    }
    // A bicycle with one pooled rider adds 1 to the people's count and 0 to the vehicles'; a car
    // with a driver adds 0 and 1.
    if (!streetVehicle)
        if (auto* spawner = ServiceLocator::Get<VehicleSpawner>(false)) ++spawner->despawned;
    GetWorld().Destroy(&GetGameObject());
}

}  // namespace App::Spawn

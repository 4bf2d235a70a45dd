/*
 * Starts a timer when the wreck appears and destroys the object once it runs out; until then
 * pushes become impulses on its rigid body.
 */
#include "game/vehicles/damage/WreckDestroyer.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/Rigidbody.h"
#include "game/core/ServiceLocator.h"
#include "game/player/PlayerModel.h"

namespace App::Vehicles {

void WreckDestroyer::Start() { timer.Run(Lifetime); }

void WreckDestroyer::Update() {
    if (!timer.Done()) return;
    timer.Stop();
    GetWorld().Destroy(&GetGameObject());
}

void WreckDestroyer::AddForceVehicle(float power) {
    // Looked up at each push, so a switched character's view counts; if none is found, the root
    // stored earlier serves.
    if (const auto model = ServiceLocator::GetPlayerModel())
        if (Engine::Transform* root = model->RootTransform.Get()) player.Reset(root);
    Engine::Transform* hero = player.Get();
    Engine::Rigidbody* body = GetComponent<Engine::Rigidbody>();
    if (!hero || !body) return;
    body->WakeUp();
    body->AddForce(hero->Forward() * power, Engine::ForceMode::Impulse);
}

}  // namespace App::Vehicles

/*
 * Chains the helicopter's other explosions, frees the wreck and destroys the rest, in that order,
 * since both the blasts and the wreck hang on the object that goes.
 */
#include "game/vehicles/enemy/EnemyExplosion.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/Rigidbody.h"

namespace App::Vehicles {

void EnemyExplosion::Explode() {
    if (exploded) return;
    exploded = true;
    Engine::GameObject& helicopter = GetGameObject();
    // Skipping this component keeps it from calling itself.
    for (Engine::Behaviour* behaviour : helicopter.GetComponents<Engine::Behaviour>())
        if (auto* other = dynamic_cast<IExplosion*>(behaviour); other && behaviour != this) other->Explode();
    if (Engine::GameObject* wreck = burnedObject.Get()) {
        // Must precede Destroy, or the wreck would go with its parent; `true` keeps its world
        // pose.
        wreck->GetTransform().SetParent(nullptr, true);
        wreck->SetActive(true);
        // A wreck that burst in the air goes on falling the way the helicopter was.
        if (auto* body = wreck->GetComponent<Engine::Rigidbody>())
            if (const auto* falling = helicopter.GetComponent<Engine::Rigidbody>()) {
                body->SetVelocity(falling->Velocity());
                body->SetAngularVelocity(falling->AngularVelocity());
            }
    }
    GetWorld().Destroy(&helicopter);
}

}  // namespace App::Vehicles

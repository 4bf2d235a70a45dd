/*
 * Hands a finished projectile back through its Poolable, or destroys it if it has none and is not
 * already being destroyed.
 */
#include "game/weapons/ProjectileRemoval.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "game/spawn/Poolable.h"

namespace App::Weapons {

void ProjectileRemoval::Remove(Engine::GameObject& projectile) {
    if (auto* poolable = projectile.GetComponent<Spawn::Poolable>()) {
        poolable->Push();
        return;
    }
    if (!projectile.IsDestroying()) projectile.GetWorld().Destroy(&projectile);
}

}  // namespace App::Weapons

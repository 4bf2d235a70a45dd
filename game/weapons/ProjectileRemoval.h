#pragma once
// Projectiles and effects come from the effects pool: one that is finished goes back to its pool, never into
// the bin, so that the pool keeps every copy it handed out. A copy that no pool made (placed by hand in a scene)
// is destroyed.
namespace Engine {
class GameObject;
}

namespace App::Weapons {

struct ProjectileRemoval {
    static void Remove(Engine::GameObject& projectile);
};

}  // namespace App::Weapons

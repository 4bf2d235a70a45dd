/*
 * Casts one ray and judges just its first hit, so a wall in front of the player means no line of
 * fire.
 */
#include "game/vehicles/enemy/EnemyGunRaycast.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "game/core/Layers.h"
#include "game/core/WhoIs.h"

namespace App::Vehicles {

bool EnemyGunRaycast::HitPlayer(float distance) const {
    const Engine::Transform& t = GetTransform();
    Engine::RaycastHit hit;
    if (!Engine::Physics::Raycast(t.Position(), t.Forward(), hit, distance, LineOfFireMask)) return false;
    const Engine::Collider* collider = hit.GetCollider();
    if (!collider) return false;
    // The layer settles most cases cheaply; the comparison below covers player colliders on other
    // layers.
    if (collider->GetGameObject().Layer() == Layers::Player) return true;
    return WhoIs::Compare(*collider, WhoIs::Entities().Player);
}

}  // namespace App::Vehicles

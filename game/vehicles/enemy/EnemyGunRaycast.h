#pragma once
// The police helicopter's line of fire: a ray from the gun mount along its forward direction that tells whether
// the first thing it meets is the player (anything on the player's layer, or a collider of the player's body).
#include <cstdint>

#include "engine/core/Component.h"

namespace App::Vehicles {

class EnemyGunRaycast : public Engine::Behaviour {
public:
    // Default, Impact, Player, Enemy, Climbable and Ground: walls and roofs block the line of fire.
    static constexpr uint32_t LineOfFireMask = 1063937u;

    bool HitPlayer(float distance) const;
};

}  // namespace App::Vehicles

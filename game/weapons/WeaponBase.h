#pragma once
// What every weapon and every projectile it releases knows: who fired it, what it is after and what it must
// leave alone. The launchers derive from it, and so do the projectile movers, which the launcher hands its
// owner, locked target and tag filters on every shot.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace App::Weapons {

class WeaponBase : public Engine::Behaviour {
public:
    // The shooter.
    Engine::Ref<Engine::GameObject> Owner;
    // A locked target (homing projectiles steer towards it).
    Engine::Ref<Engine::GameObject> Target;
    // Tags of what counts as a target (lock-on, homing).
    std::vector<std::string> TargetTag{"Enemy"};
    // Tags of what is never hurt.
    std::vector<std::string> IgnoreTag;
    // The projectile is pushed by the physics engine rather than moved by its mover.
    bool PhysicalProjectile = false;
    // Barrel spin given by each shot, degrees per second per axis, and the object that spins.
    Engine::Vec3 TorqueSpeedAxis{0.0f};
    Engine::Ref<Engine::GameObject> TorqueObject;

    // False when the target carries one of IgnoreTag.
    bool DoDamageCheck(const Engine::GameObject& target) const;
    // The target carries one of TargetTag.
    bool IsTarget(const Engine::GameObject& target) const;
};

}  // namespace App::Weapons

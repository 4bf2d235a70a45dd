#pragma once
// Whose health a hit collider hurts and whose ragdoll it pushes: the Health on the collider's own object; or,
// for a part on the Player or Impact layer without one (a limb, a hit box), the health its ApplyDamageRedirect
// names. The ragdoll is the RagdollHelper on the object of the health found. Valid for the length of a call.
namespace Engine {
class Collider;
}
namespace App {
class Health;
}
namespace App::Player {
class RagdollHelper;
}

namespace App::Weapons {

struct HitTarget {
    Health* health = nullptr;
    Player::RagdollHelper* ragdoll = nullptr;

    static HitTarget Of(const Engine::Collider& collider);
};

}  // namespace App::Weapons

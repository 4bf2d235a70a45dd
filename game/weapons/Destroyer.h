#pragma once
// Sets off an object's explosion when its health runs out: every frame while the health is exactly 0 it calls
// Explode on the object's IExplosion (explosions are idempotent, so a wreck stays a wreck).
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace App {
class Health;
class IExplosion;
}  // namespace App

namespace App::Weapons {

class Destroyer : public Engine::Behaviour {
public:
    Engine::Ref<Health> health;
    Engine::Ref<IExplosion> explosion;

    void Update() override;

protected:
    void Awake() override;
};

}  // namespace App::Weapons

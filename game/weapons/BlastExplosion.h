#pragma once
// The explosion of something that blows up by itself (an explosive barrel): once, it shows its effect from the
// pool, hides its intact look, shows its wreck and deals a blast around it, with whoever last hurt it as the
// aggressor (a barrel shot by the player hurts its neighbours on the player's account). Later calls do nothing.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/data/TemplateRef.h"
#include "game/core/IExplosion.h"

namespace App {
class Health;
}

namespace App::Weapons {

class BlastExplosion : public Engine::Behaviour, public IExplosion {
public:
    Engine::TemplateRef effect;
    float damage = 150.0f;
    float radius = 6.0f;
    // Impulse at the centre, N·s.
    float force = 900.0f;
    Engine::Ref<Engine::GameObject> intactObject;
    Engine::Ref<Engine::GameObject> wreckObject;

    void Explode() override;
    bool Exploded() const { return exploded; }
    // Whom the blast blames.
    Engine::GameObject* LastAggressor() const { return lastAggressor.Get(); }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    Engine::Ref<Health> health;
    Engine::Ref<Engine::GameObject> lastAggressor;
    int damageToken = 0;
    bool exploded = false;
};

}  // namespace App::Weapons

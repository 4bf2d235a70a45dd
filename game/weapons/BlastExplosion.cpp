/*
 * Remembers the last known attacker through the health's damage event and spends that on a single
 * blast when Explode is called. The subscription made in Awake captures this object, so OnDestroy
 * has to give its token back. Explode raises its flag before doing anything else, so a call that
 * comes back in through the effect or the blast returns at once.
 */
#include "game/weapons/BlastExplosion.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "game/core/Health.h"
#include "game/core/ServiceLocator.h"
#include "game/spawn/SmartPooler.h"
#include "game/weapons/ExplosionDamage.h"

namespace App::Weapons {

void BlastExplosion::Awake() {
    health.Reset(GetComponent<Health>());
    if (Health* h = health.Get())
        damageToken = h->OnDamage.Subscribe(this, [this](float, int, Engine::GameObject* by) {
            if (by) lastAggressor.Reset(by);
        });
    if (Engine::GameObject* wreck = wreckObject.Get()) wreck->SetActive(false);
}

void BlastExplosion::OnDestroy() {
    if (Health* h = health.Get()) h->OnDamage.Unsubscribe(damageToken);
}

void BlastExplosion::Explode() {
    if (exploded) return;
    exploded = true;
    const Engine::Vec3 centre = GetTransform().Position();
    if (effect)
        if (auto* pooler = ServiceLocator::Get<Spawn::SmartPooler>(true)) pooler->Pop(effect, centre, Engine::Math::Identity);
    if (Engine::GameObject* intact = intactObject.Get()) intact->SetActive(false);
    if (Engine::GameObject* wreck = wreckObject.Get()) wreck->SetActive(true);
    // Written as negations so that NaN counts as nothing too. Damage 0 with force 900 still
    // blasts, for the push.
    if (!(damage > 0.0f) && !(force > 0.0f)) return;  // a lamp that only sparks
    ExplosionDamage blast;
    blast.damage = damage;
    blast.radius = radius;
    blast.force = force;
    blast.aggressor = lastAggressor;
    blast.source.Reset(&GetGameObject());
    blast.Explode(GetWorld(), centre);
}

}  // namespace App::Weapons

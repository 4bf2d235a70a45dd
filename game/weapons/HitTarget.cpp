/*
 * Finds the health and ragdoll behind a hit collider, preferring a Health on the collider's own
 * object.
 */
#include "game/weapons/HitTarget.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "game/core/ApplyDamageRedirect.h"
#include "game/core/Health.h"
#include "game/core/Layers.h"
#include "game/player/RagdollHelper.h"

namespace App::Weapons {

HitTarget HitTarget::Of(const Engine::Collider& collider) {
    HitTarget target;
    Engine::GameObject& go = collider.GetGameObject();
    target.health = go.GetComponent<Health>();
    // On other layers a redirect is not consulted, and the target stays empty.
    if (!target.health && (go.Layer() == Layers::Player || go.Layer() == Layers::Impact))
        if (auto* redirect = go.GetComponent<ApplyDamageRedirect>()) target.health = redirect->GetHealth();
    // Checked again because the redirect may have given no health.
    if (target.health) target.ragdoll = target.health->GetComponent<Player::RagdollHelper>();
    return target;
}

}  // namespace App::Weapons

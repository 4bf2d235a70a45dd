/*
 * Holds what shots share: the tag filter, the choice of impact effect and the spawning of effects
 * from the pool. Both ResolveImpactEffect overloads turn their kind of contact into a WhoIs result
 * and leave the choice to ResolveImpactEffectRaw. PlaceEffect passes the shooter and filters on,
 * so damage dealt by a spawned effect is still credited to whoever fired.
 */
#include "game/weapons/DamageBase.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "game/core/ServiceLocator.h"
#include "game/core/WhoIs.h"
#include "game/spawn/SmartPooler.h"
#include "game/weapons/ProjectileImpactScheme.h"

namespace App::Weapons {

// An empty IgnoreTag lets every target through. TargetTag plays no part in this check.
bool DamageBase::DoDamageCheck(const Engine::GameObject& target) const {
    for (const std::string& tag : IgnoreTag)
        if (target.CompareTag(tag)) return false;
    return true;
}

Engine::TemplateRef DamageBase::ResolveImpactEffect(const Engine::Collider& collider,
                                                    const Engine::TemplateRef& explosionEffect,
                                                    const ProjectileImpactScheme* impactScheme) {
    // Tested before the call as well as inside it, so that no WhoIs lookup is made when there is
    // no scheme to choose from.
    if (!impactScheme) return explosionEffect;
    return ResolveImpactEffectRaw(WhoIs::Resolve(collider, WhoIs::Masks().BulletImpactResolving), explosionEffect,
                                  impactScheme);
}

Engine::TemplateRef DamageBase::ResolveImpactEffect(const Engine::Collision& collision,
                                                    const Engine::TemplateRef& explosionEffect,
                                                    const ProjectileImpactScheme* impactScheme) {
    if (!impactScheme) return explosionEffect;
    return ResolveImpactEffectRaw(WhoIs::ResolveCollision(collision, WhoIs::Masks().BulletImpactResolving),
                                  explosionEffect, impactScheme);
}

Engine::TemplateRef DamageBase::ResolveImpactEffectRaw(const WhoIsResult& whoIs,
                                                       const Engine::TemplateRef& explosionEffect,
                                                       const ProjectileImpactScheme* impactScheme) {
    if (!impactScheme) return explosionEffect;
    // A surface that resolves to no known entity, such as a wall, gets concrete, the same as a
    // known entity that matches none of the tests below.
    if (whoIs.IsEmpty()) return impactScheme->concreteImpact;
    const WhoIsMasks& masks = WhoIs::Masks();
    const WhoIsEntities& kinds = WhoIs::Entities();
    if (whoIs.Compare(masks.AllHumans) || whoIs.Compare(kinds.RagdollPart)) return impactScheme->bloodImpact;
    if (whoIs.Compare(masks.AllVehicles) || whoIs.Compare(kinds.Lamp)) return impactScheme->metalImpact;
    return impactScheme->concreteImpact;
}

// Looks the pool up at the first need and keeps the reference. It can still be null when no pool
// is registered, so callers must test it.
Spawn::SmartPooler* DamageBase::Pooler() {
    if (!smartPooler) smartPooler.Reset(ServiceLocator::Get<Spawn::SmartPooler>(true));
    return smartPooler.Get();
}

Engine::GameObject* DamageBase::PlaceEffect(const Engine::TemplateRef& effect, const Engine::Vec3& position,
                                            const Engine::Quat& rotation) {
    if (!effect) return nullptr;
    Spawn::SmartPooler* pooler = Pooler();
    if (!pooler) return nullptr;
    Engine::GameObject* placed = pooler->Pop(effect, position, rotation);
    if (!placed) return nullptr;
    // A pooled copy may carry the shooter and filters of its previous use, so they are overwritten
    // each time. Its Damage is left alone: the effect hurts by its own amount, not by this
    // projectile's.
    if (auto* dealer = placed->GetComponent<DamageBase>()) {
        dealer->smartPooler.Reset(pooler);
        dealer->Owner = Owner;
        dealer->TargetTag = TargetTag;
        dealer->IgnoreTag = IgnoreTag;
    }
    return placed;
}

}  // namespace App::Weapons

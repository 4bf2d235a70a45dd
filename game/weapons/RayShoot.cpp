/*
 * Resolves a whole shot in one call: finds the first body on the ray that is not the shooter's,
 * places the impact effect, pushes and hurts the target, and draws the trail. The launcher makes
 * that call once the bullet is posed; otherwise the first frame does, and a flag keeps the two
 * from both casting. After that the object only waits for its life timer and is then removed.
 * Enabling it clears the flag for the next flight.
 */
#include "game/weapons/RayShoot.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/LineRenderer.h"
#include "game/core/DamageTypes.h"
#include "game/core/Health.h"
#include "game/core/Layers.h"
#include "game/player/RagdollHelper.h"
#include "game/weapons/HitTarget.h"
#include "game/weapons/ProjectileImpactScheme.h"
#include "game/weapons/ProjectileRemoval.h"
#include "game/weapons/ShotTally.h"

namespace App::Weapons {

namespace {
constexpr uint32_t ShotMask = Layers::Mask(Layers::Default) | Layers::Mask(Layers::Impact) |
                              Layers::Mask(Layers::Player) | Layers::Mask(Layers::Enemy) |
                              Layers::Mask(Layers::Climbable) | Layers::Mask(Layers::Ground);
// The shooter's own body can lie on the ray's first centimetres (a gun held against the chest); the ray goes on
// past it this many times at most.
constexpr int OwnPartsSkipped = 4;
}  // namespace

void RayShoot::OnEnable() {
    // Taken from the pool: a new shot, cast by the launcher once it is posed.
    fired = false;
    hitHealth = false;
    lifeTimer.Stop();
}

void RayShoot::Fire() {
    if (fired) return;
    fired = true;
    hitHealth = false;
    Engine::Transform& self = GetTransform();
    const Engine::Vec3 origin = self.Position();
    const Engine::Vec3 forward = self.Forward();
    const float range = static_cast<float>(Range);
    auto* physics = GetWorld().GetSystem<Engine::PhysicsWorld>();
    const Engine::GameObject* owner = Owner.Get();
    // Own parts are recognised by the root of the shooter's hierarchy, so anything parented under
    // the same root is passed through as well. Without an owner nothing is skipped.
    const Engine::Transform* ownerRoot = owner ? owner->GetTransform().Root() : nullptr;

    Engine::RaycastHit hit;
    bool struck = false;
    if (physics) {
        Engine::Vec3 from = origin;
        float left = range;
        // Up to five casts: the first and four more. If the fifth still meets the shooter's own
        // body, the shot counts as a miss.
        for (int tries = 0; tries <= OwnPartsSkipped; ++tries) {
            // Sensors are not bodies: bullets pass through every trigger.
            if (!physics->Raycast(from, forward, hit, left, ShotMask, Engine::QueryTriggerInteraction::Ignore)) break;
            const Engine::Collider* collider = hit.GetCollider();
            if (!collider || !ownerRoot || !collider->GetTransform().IsChildOf(*ownerRoot)) {
                struck = collider != nullptr;
                break;
            }
            // The next ray starts 1 cm beyond the hit, so that it does not meet the same surface
            // again, and the range shrinks to match: a part hit at 0.30 m leaves 9999.69 of 10000.
            const float advance = glm::length(hit.point - from) + 0.01f;
            from = hit.point + forward * 0.01f;
            left -= advance;
            if (left <= 0.0f) break;
        }
    }

    Engine::GameObject* effect = nullptr;
    if (struck) {
        const Engine::Collider& collider = *hit.GetCollider();
        AimPoint = hit.point;
        const Engine::TemplateRef chosen = ResolveImpactEffect(collider, Explosion, impactScheme.Get());
        // A hit without a usable normal turns the effect back towards the shooter, as looking
        // along a zero vector has no meaning.
        const Engine::Vec3 facing = glm::length(hit.normal) > 1e-6f ? hit.normal : -forward;
        effect = PlaceEffect(chosen, hit.point, Engine::Math::LookRotation(facing));
        const HitTarget target = HitTarget::Of(collider);
        if (target.ragdoll) {
            const float push = static_cast<float>(DamageAmount());
            // A damage of 20 pushes with 20, or with 200 for a shotgun pellet.
            target.ragdoll->AddForceBody(GetGameObject().Name() == ShotgunBulletName ? 10.0f * push : push);
        }
        if (target.health) {
            target.health->ApplyDamage(static_cast<float>(DamageAmount()), DamageTypes::Shot, Owner.Get());
            hitHealth = true;
            ShotTally::NoteHits(GetWorld(), owner);
        }
    } else {
        // A miss ends at full range from the muzzle, and its effect is placed there in mid-air.
        AimPoint = origin + forward * range;
        effect = PlaceEffect(Explosion, AimPoint, self.Rotation());
    }
    (void)effect;
    if (Engine::LineRenderer* trail = Trail.Get()) {
        trail->SetPositionCount(2);
        // The trail starts at the muzzle even when the ray was restarted further on.
        trail->SetPosition(0, origin);
        trail->SetPosition(1, AimPoint);
    }
    // Life counts from the shot, not from leaving the pool.
    lifeTimer.Run(LifeTime);
}

void RayShoot::Update() {
    if (!fired) Fire();
    if (lifeTimer.Done()) {
        lifeTimer.Stop();
        ProjectileRemoval::Remove(GetGameObject());
    }
}

}  // namespace App::Weapons

/*
 * Deals one blast by walking over the colliders in a sphere and reducing them to entities and
 * bodies. Each collider is first resolved by WhoIs; if that finds nothing, HitTarget looks for a
 * plain health. Damage is guarded by one set of entities and the push by another set of bodies,
 * because the two do not match one to one: a ragdoll of ten separate bodies is hurt once but
 * pushed ten times.
 */
#include "game/weapons/ExplosionDamage.h"

#include <unordered_set>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "game/core/Health.h"
#include "game/core/WhoIs.h"
#include "game/player/RagdollHelper.h"
#include "game/weapons/HitTarget.h"

namespace App::Weapons {

namespace {
bool Ignored(const Engine::GameObject& go, const std::vector<std::string>& tags) {
    for (const std::string& tag : tags)
        if (go.CompareTag(tag)) return true;
    return false;
}
}  // namespace

ExplosionDamage::Outcome ExplosionDamage::Explode(Engine::World& world, const Engine::Vec3& centre) const {
    Outcome outcome;
    auto* physics = world.GetSystem<Engine::PhysicsWorld>();
    // The negated comparison also turns away a NaN radius. The outcome is then zero hurt and zero
    // pushed.
    if (!physics || !(radius > 0.0f)) return outcome;

    // People first climb from their limbs to the person; then vehicles from their parts; then lamps.
    const WhoIsMasks& masks = WhoIs::Masks();
    const WhoIsMask entities =
        WhoIsMasks::MergeMasks({masks.AllRagdollableHumans, masks.AllVehicles, WhoIsMask{WhoIs::Entities().Lamp}});
    WhoIs::UsedTransforms seen;
    std::unordered_set<const Engine::Rigidbody*> pushed;
    Engine::GameObject* by = aggressor.Get();
    const Engine::GameObject* self = source.Get();

    // Triggers are sensors, not bodies: a character's wide vehicle sensor must not draw the blast to it.
    for (Engine::Collider* collider :
         physics->OverlapSphere(centre, radius, Engine::LayerMasks::All, Engine::QueryTriggerInteraction::Ignore)) {
        Engine::GameObject& go = collider->GetGameObject();
        // Skips the collider altogether, push included, when its own object has an ignored tag or
        // belongs to the source.
        if (Ignored(go, ignoreTags) || (self && go.GetTransform().IsChildOf(self->GetTransform()))) continue;

        Health* health = nullptr;
        Player::RagdollHelper* ragdoll = nullptr;
        bool firstTouch = false;
        const WhoIsResult who = WhoIs::Resolve(*collider, entities, &seen);
        if (!who.IsEmpty()) {
            Engine::GameObject& root = *who.entityObject.Get();
            // The tag may sit on the entity's root and not on the limb that was touched, so the
            // root is checked as well.
            firstTouch = !Ignored(root, ignoreTags);
            if (firstTouch) {
                health = root.GetComponent<Health>();
                if (!health) health = HitTarget::Of(*collider).health;
                if (health) ragdoll = health->GetComponent<Player::RagdollHelper>();
            }
        } else if (!who.skipped) {
            const HitTarget target = HitTarget::Of(*collider);
            if (target.health) {
                // The id goes into the same set that WhoIs uses. A barrel with three colliders
                // inserts successfully once, so the other two do no damage.
                firstTouch = seen.insert(target.health->GetGameObject().GetInstanceID()).second &&
                             !Ignored(target.health->GetGameObject(), ignoreTags);
                if (firstTouch) {
                    health = target.health;
                    ragdoll = target.ragdoll;
                }
            }
        }
        if (health) {
            health->ApplyDamage(damage, damageType, by);
            ++outcome.entitiesHurt;
            if (ragdoll) ragdoll->Explosion(centre);
        }

        Engine::Rigidbody* body = collider->AttachedRigidbody();
        // Runs even for colliders whose entity was already hurt. It follows the damage, so a body
        // is judged kinematic or not by its state after the hit.
        if (body && !body->IsKinematic() && pushed.insert(body).second) {
            body->AddExplosionForce(force, centre, radius, upwardsModifier, Engine::ForceMode::Impulse);
            ++outcome.bodiesPushed;
        }
    }
    return outcome;
}

}  // namespace App::Weapons

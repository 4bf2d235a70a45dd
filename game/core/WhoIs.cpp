/*
 * Turns a touched collider or a collision into an entity root and the kind that matched, by
 * comparing tags. The kinds and masks sit in a slot of the current world, which CurrentState fills
 * on first use. Resolve may climb from the collider through its parents, while ResolveCollision
 * looks only at the struck transform; both end in MakeResult, which applies the caller's set of
 * entities already seen.
 */
#include "game/core/WhoIs.h"

#include <algorithm>
#include <memory>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"

namespace App {

// The masks share the kind pointers held by entities, so both are made together; masks built from
// another set of entities would not match by identity.
struct WhoIs::State {
    std::unique_ptr<WhoIsEntities> entities;
    std::unique_ptr<WhoIsMasks> masks;
};

WhoIs::State& WhoIs::CurrentState() {
    Engine::World* world = Engine::World::Current();
    if (!world) {
        // The vocabulary still has to answer; a world-less caller gets kinds of its own.
        Engine::Log::Error("WhoIs: there is no current world.");
        static State orphan;  // constant tag vocabulary, no game state
        if (!orphan.entities) {
            orphan.entities = std::make_unique<WhoIsEntities>();
            orphan.masks = std::make_unique<WhoIsMasks>(*orphan.entities);
        }
        return orphan;
    }
    State& state = world->Slot<State>();
    // Initialize sets both members, so testing entities alone is enough.
    if (!state.entities) Initialize(*world);
    return state;
}

void WhoIs::Initialize() {
    if (Engine::World* world = Engine::World::Current()) Initialize(*world);
    else Engine::Log::Error("WhoIs: there is no current world.");
}

// Destroys the earlier pair if there is one, so references taken from Entities or Masks must not
// be kept across this call.
void WhoIs::Initialize(Engine::World& world) {
    State& state = world.Slot<State>();
    state.entities = std::make_unique<WhoIsEntities>();
    state.masks = std::make_unique<WhoIsMasks>(*state.entities);
}

const WhoIsEntities& WhoIs::Entities() { return *CurrentState().entities; }

WhoIsMasks& WhoIs::Masks() { return *CurrentState().masks; }

WhoIsResult WhoIs::MakeResult(Engine::Transform& root, const WhoIsKind& kind, UsedTransforms* used) {
    WhoIsResult result;
    result.definition = kind;
    // insert tests and records in one step. The first collider of a car adds the root's id and
    // goes on; a second collider of the same car finds the id present and gets a skipped result.
    if (used && !used->insert(root.GetGameObject().GetInstanceID()).second) {
        result.skipped = true;
        return result;
    }
    result.transform.Reset(&root);
    result.entityObject.Reset(&root.GetGameObject());
    return result;
}

WhoIsResult WhoIs::Resolve(const Engine::Collider& collider, const WhoIsKind& kind, UsedTransforms* used) {
    if (!kind) return {};
    Engine::GameObject& touched = collider.GetGameObject();
    // A root collider settles the matter at once; if the tag differs, the child route below is
    // still tried.
    if (kind->hasColliderOnRoot && touched.CompareTag(kind->rootTag))
        return MakeResult(touched.GetTransform(), kind, used);
    if (!kind->hasChild) return {};
    const bool isChild = std::any_of(kind->childTags.begin(), kind->childTags.end(),
                                     [&](const std::string& tag) { return touched.CompareTag(tag); });
    if (!isChild) return {};
    // The climb starts at the parent and the nearest ancestor with the root tag wins. For
    // RagdollableEnemy, a limb tagged RagdollPart leads up to the object tagged Enemy.
    for (Engine::Transform* at = touched.GetTransform().Parent(); at; at = at->Parent())
        if (at->GetGameObject().CompareTag(kind->rootTag)) return MakeResult(*at, kind, used);
    return {};
}

WhoIsResult WhoIs::Resolve(const Engine::Collider& collider, const WhoIsMask& mask, UsedTransforms* used) {
    for (const WhoIsKind& kind : mask) {
        WhoIsResult result = Resolve(collider, kind, used);
        if (!result.IsEmpty()) return result;
    }
    // Also reached when a kind matched but its entity was already seen; the result then carries
    // neither the kind nor the skipped flag.
    return {};
}

WhoIsResult WhoIs::ResolveCollision(const Engine::Collision& collision, const WhoIsKind& kind,
                                    UsedTransforms* used) {
    Engine::Transform* struck = collision.transform.Get();
    if (!kind || !struck || !struck->GetGameObject().CompareTag(kind->rootTag)) return {};
    return MakeResult(*struck, kind, used);
}

WhoIsResult WhoIs::ResolveCollision(const Engine::Collision& collision, const WhoIsMask& mask,
                                    UsedTransforms* used) {
    Engine::Transform* struck = collision.transform.Get();
    if (!struck) return {};
    for (const WhoIsKind& kind : mask)
        if (kind && struck->GetGameObject().CompareTag(kind->rootTag)) return MakeResult(*struck, kind, used);
    return {};
}

}  // namespace App

#pragma once
// Which entity did a physics callback touch, and of which kind? Answered from tags alone: a kind's root carries
// its root tag, its collider children carry one of its child tags, and the search climbs from the touched
// collider to the tagged root. Area effects pass the same `used` set to every call of one effect so that each
// entity is hit once, however many of its colliders were touched.
//
// The kinds and masks belong to the world (made by Initialize, which the scene's WhoIsInitializer calls when it is
// created; made on first use if the scene has none). A second Initialize makes new, equal kinds: results made
// before no longer compare equal to them.
#include <cstdint>
#include <unordered_set>

#include "game/core/WhoIsEntities.h"
#include "game/core/WhoIsMasks.h"
#include "game/core/WhoIsResult.h"

namespace Engine {
class Collider;
class World;
struct Collision;
}  // namespace Engine

namespace App {

class WhoIs {
public:
    WhoIs() = delete;

    // Instance ids of the entity roots (their objects) that one effect has already seen.
    using UsedTransforms = std::unordered_set<uint64_t>;

    static void Initialize();
    static void Initialize(Engine::World& world);
    static const WhoIsEntities& Entities();
    // Masks may be rewritten by the game (nothing does so today).
    static WhoIsMasks& Masks();

    static WhoIsResult Resolve(const Engine::Collider& collider, const WhoIsKind& kind,
                               UsedTransforms* used = nullptr);
    // The first kind, in mask order, that gives a root; a kind whose entity was already seen does not stop
    // the search.
    static WhoIsResult Resolve(const Engine::Collider& collider, const WhoIsMask& mask,
                               UsedTransforms* used = nullptr);
    // From the struck body's transform, by root tags only.
    static WhoIsResult ResolveCollision(const Engine::Collision& collision, const WhoIsKind& kind,
                                        UsedTransforms* used = nullptr);
    // The first kind whose root tag the struck transform carries decides, even when that entity was seen.
    static WhoIsResult ResolveCollision(const Engine::Collision& collision, const WhoIsMask& mask,
                                        UsedTransforms* used = nullptr);

    static bool Compare(const Engine::Collider& collider, const WhoIsKind& kind, UsedTransforms* used = nullptr) {
        return !Resolve(collider, kind, used).IsEmpty();
    }
    static bool Compare(const Engine::Collider& collider, const WhoIsMask& mask, UsedTransforms* used = nullptr) {
        return !Resolve(collider, mask, used).IsEmpty();
    }
    static bool CompareCollision(const Engine::Collision& collision, const WhoIsKind& kind,
                                 UsedTransforms* used = nullptr) {
        return !ResolveCollision(collision, kind, used).IsEmpty();
    }
    static bool CompareCollision(const Engine::Collision& collision, const WhoIsMask& mask,
                                 UsedTransforms* used = nullptr) {
        return !ResolveCollision(collision, mask, used).IsEmpty();
    }

private:
    struct State;
    static State& CurrentState();
    static WhoIsResult MakeResult(Engine::Transform& root, const WhoIsKind& kind, UsedTransforms* used);
};

}  // namespace App

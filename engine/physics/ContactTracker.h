#pragma once
// Turns the simulation's contact manifolds into enter/stay/exit callbacks per collider pair (private to the
// physics module). Pairs are keyed by the colliders' instance ids, so their order is stable run after run. Only
// pairs that a behaviour on either side listens to are tracked (GameObject::ContactInterests).
#include <cstdint>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/physics/Collision.h"

class btCollisionDispatcher;
class btCollisionObject;

namespace Engine {

class Behaviour;
class Collider;
class GameObject;
class PhysicsWorld;

class ContactTracker {
public:
    // Reads the manifolds after a step; Deliver then calls the behaviours.
    void Collect(btCollisionDispatcher& dispatcher, const PhysicsWorld& physics);
    void Deliver();
    // The collider leaves the simulation: exits for all its pairs, now.
    void DropCollider(Collider& c);
    size_t PairCount() const { return current.size(); }

private:
    enum class Kind : uint8_t { Enter, Stay, Exit };
    struct Point {
        uint64_t a, b;  // instance ids, a < b
        Collider* ca;
        Collider* cb;
        Vec3 point;
        Vec3 normal;  // from b into a
        float separation;
        float impulse;  // along normal, on a
    };
    struct Pair {
        uint64_t a = 0, b = 0;
        Ref<Collider> ca, cb;
        bool trigger = false;
        size_t first = 0, count = 0;  // points of this step
    };
    struct Event {
        Kind kind;
        Pair pair;
    };
    void Send(const Event& e);
    void SendTrigger(Kind kind, Collider& self, Collider& other);
    void SendCollision(Kind kind, Collider& self, Collider& other, const Pair& pair, bool selfIsA);
    template <class Call>
    void ForRecipients(Collider& c, uint8_t kind, const Call& call);
    bool StillCurrent(const Pair& p) const;
    static bool HasRecipients(const Collider& c, uint8_t kind);

    std::vector<Point> points;
    std::vector<Pair> current;  // sorted by (a, b)
    std::vector<Pair> next;
    std::vector<Event> events;
    Collision scratch;
};

}  // namespace Engine

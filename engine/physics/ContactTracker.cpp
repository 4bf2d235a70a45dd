/*
 * Turns Bullet's contact points into enter, stay and exit callbacks. Collect gathers the points of
 * a step, groups them into pairs sorted by collider id and compares these with the previous step's
 * pairs to queue events; Deliver then sends each event to both sides. Deliver has to run before
 * the next Collect, because queued events refer to ranges in the shared point list. DropCollider
 * skips the queue and sends exits at once. Callbacks may destroy or drop colliders, so pointers
 * are fetched again from their Refs between sends.
 */
#include "engine/physics/ContactTracker.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BulletConvert.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

namespace Engine {

using namespace PhysicsDetail;

namespace {

// A kinematic body does not count as moving, so a solid contact between a kinematic and a static
// collider is not reported.
bool Moves(const Collider& c) {
    const Rigidbody* b = c.AttachedRigidbody();
    return b && !b->IsKinematic();
}

// The contact callbacks that the collider's receivers listen to: the behaviours of its object and of its body's.
uint8_t Interests(const Collider& c) {
    const GameObject& own = c.GetGameObject();
    uint8_t mask = own.ContactInterests();
    if (const Rigidbody* rb = c.AttachedRigidbody())
        if (&rb->GetGameObject() != &own) mask |= rb->GetGameObject().ContactInterests();
    return mask;
}

bool PairCounts(const Collider& a, const Collider& b, bool trigger) {
    // Triggers need a body on one side; solid contacts need a dynamic body on one side.
    if (trigger) return a.AttachedRigidbody() || b.AttachedRigidbody();
    return Moves(a) || Moves(b);
}

}  // namespace

void ContactTracker::Collect(btCollisionDispatcher& dispatcher, const PhysicsWorld& physics) {
    points.clear();
    const int manifolds = dispatcher.getNumManifolds();
    for (int m = 0; m < manifolds; ++m) {
        btPersistentManifold* pm = dispatcher.getManifoldByIndexInternal(m);
        const int n = pm->getNumContacts();
        if (n == 0) continue;
        const btCollisionObject* o0 = pm->getBody0();
        const btCollisionObject* o1 = pm->getBody1();
        for (int i = 0; i < n; ++i) {
            const btManifoldPoint& p = pm->getContactPoint(i);
            // Resolved per point, not per manifold: a compound body's manifold can hold points of
            // several child colliders, and the index tells which child was hit.
            Collider* c0 = physics.ResolveCollider(o0, p.m_index0);
            Collider* c1 = physics.ResolveCollider(o1, p.m_index1);
            if (!c0 || !c1 || c0 == c1) continue;
            bool trigger = c0->IsTrigger() || c1->IsTrigger();
            // A pair nobody listens to is not tracked at all.
            if (!((Interests(*c0) | Interests(*c1)) & (trigger ? ContactInterest::Triggers : ContactInterest::Collisions)))
                continue;
            float dist = p.getDistance();
            // Bullet also keeps points for shapes that are close but apart. A gap of 0.005 still
            // counts as a solid contact, which stops resting bodies from flickering between enter
            // and exit, but a trigger has to be really touched.
            if (dist > (trigger ? 0.0f : 0.01f)) continue;
            Point pt;
            Vec3 normal = ToGlm(p.m_normalWorldOnB);  // from body1 into body0
            uint64_t id0 = physics.IdOf(*c0), id1 = physics.IdOf(*c1);
            // The lower id goes first, so a pair has the same key whichever way round Bullet
            // reports it. The normal is flipped along with the order and so points from the second
            // collider into the first in both branches.
            if (id0 < id1) {
                pt = {id0, id1, c0, c1, (ToGlm(p.getPositionWorldOnA()) + ToGlm(p.getPositionWorldOnB())) * 0.5f, normal, dist,
                      p.getAppliedImpulse()};
            } else {
                pt = {id1, id0, c1, c0, (ToGlm(p.getPositionWorldOnA()) + ToGlm(p.getPositionWorldOnB())) * 0.5f, -normal, dist,
                      p.getAppliedImpulse()};
            }
            points.push_back(pt);
        }
    }
    // Brings the points of one pair together even when they come from several manifolds. Being
    // stable, it keeps Bullet's order within a pair.
    std::stable_sort(points.begin(), points.end(),
                     [](const Point& x, const Point& y) { return x.a != y.a ? x.a < y.a : x.b < y.b; });

    next.clear();
    for (size_t i = 0; i < points.size();) {
        size_t j = i;
        while (j < points.size() && points[j].a == points[i].a && points[j].b == points[i].b) ++j;
        Pair pair;
        pair.a = points[i].a;
        pair.b = points[i].b;
        pair.ca.Reset(points[i].ca);
        pair.cb.Reset(points[i].cb);
        pair.trigger = points[i].ca->IsTrigger() || points[i].cb->IsTrigger();
        // The pair holds a range in the point list, not copies, so it is valid only until the list
        // is next cleared.
        pair.first = i;
        pair.count = j - i;
        if (PairCounts(*points[i].ca, *points[i].cb, pair.trigger)) next.push_back(pair);
        i = j;
    }

    // Merge with the previous step's pairs: both sorted by key.
    events.clear();
    size_t a = 0, b = 0;
    auto less = [](const Pair& x, const Pair& y) { return x.a != y.a ? x.a < y.a : x.b < y.b; };
    // Walks both lists in step. Previous pairs (1,2) and (1,5) against new pairs (1,5) and (2,3)
    // give an exit for (1,2), a stay for (1,5) and an enter for (2,3). This works only while both
    // lists are sorted by the same key.
    while (a < current.size() || b < next.size()) {
        if (b >= next.size() || (a < current.size() && less(current[a], next[b]))) {
            // The old pair's point range is out of date by now, which does no harm because an exit
            // reads no points.
            events.push_back({Kind::Exit, current[a++]});
        } else if (a >= current.size() || less(next[b], current[a])) {
            events.push_back({Kind::Enter, next[b++]});
        } else {
            // A pair that turns from trigger to solid (or back) ends and starts again.
            if (current[a].trigger != next[b].trigger) {
                events.push_back({Kind::Exit, current[a]});
                events.push_back({Kind::Enter, next[b]});
            } else {
                events.push_back({Kind::Stay, next[b]});
            }
            ++a;
            ++b;
        }
    }
    // Done before delivery, since StillCurrent looks pairs up in the new list. The old list's
    // storage is cleared and used again in the next Collect.
    current.swap(next);
}

bool ContactTracker::StillCurrent(const Pair& p) const {
    // The binary search needs the sorted order; DropCollider keeps it, as erasing leaves the
    // remaining pairs in order.
    auto it = std::lower_bound(current.begin(), current.end(), p,
                               [](const Pair& x, const Pair& y) { return x.a != y.a ? x.a < y.a : x.b < y.b; });
    return it != current.end() && it->a == p.a && it->b == p.b;
}

void ContactTracker::Deliver() {
    std::vector<Event> list;
    // The queue is emptied before the first callback, so a callback that gets back into the
    // tracker cannot change the list being walked or send an event twice.
    list.swap(events);
    for (const Event& e : list) Send(e);
}

void ContactTracker::Send(const Event& e) {
    Collider* ca = e.pair.ca.Get();
    Collider* cb = e.pair.cb.Get();
    if (!ca || !cb) return;
    // A collider dropped during this delivery already sent its exits.
    if (e.kind != Kind::Exit && !StillCurrent(e.pair)) return;
    if (e.kind == Kind::Exit && (!ca->IsInSimulation() || !cb->IsInSimulation())) return;
    if (e.pair.trigger) {
        SendTrigger(e.kind, *ca, *cb);
        // The first side's callbacks may have destroyed either collider, so both are looked up
        // again before the other side is told.
        if ((cb = e.pair.cb.Get()) && (ca = e.pair.ca.Get())) SendTrigger(e.kind, *cb, *ca);
    } else {
        SendCollision(e.kind, *ca, *cb, e.pair, true);
        if ((cb = e.pair.cb.Get()) && (ca = e.pair.ca.Get())) SendCollision(e.kind, *cb, *ca, e.pair, false);
    }
}

void ContactTracker::DropCollider(Collider& c) {
    uint64_t id = c.physicsId;
    std::vector<Pair> gone;
    // All pairs leave the current list before the first callback. If a callback drops the same
    // collider again, nothing is left to send twice, and queued enter or stay events for these
    // pairs fail the StillCurrent check.
    std::erase_if(current, [&](const Pair& p) {
        if (p.a != id && p.b != id) return false;
        gone.push_back(p);
        return true;
    });
    for (const Pair& p : gone) {
        Collider* ca = p.ca.Get();
        Collider* cb = p.cb.Get();
        if (!ca || !cb) continue;
        if (p.trigger) {
            SendTrigger(Kind::Exit, *ca, *cb);
            if ((ca = p.ca.Get()) && (cb = p.cb.Get())) SendTrigger(Kind::Exit, *cb, *ca);
        } else {
            Pair none = p;
            none.count = 0;
            SendCollision(Kind::Exit, *ca, *cb, none, true);
            if ((ca = p.ca.Get()) && (cb = p.cb.Get())) SendCollision(Kind::Exit, *cb, *ca, none, false);
        }
    }
}

// An early test that spares the work of preparing a call. The interests of both objects are taken
// together, so true can still mean that nobody is called, for example when the listening object is
// inactive and the other is active. ForRecipients checks each object by itself.
bool ContactTracker::HasRecipients(const Collider& c, uint8_t kind) {
    if (!(Interests(c) & kind)) return false;
    if (c.GetGameObject().ActiveInHierarchy()) return true;
    const Rigidbody* rb = c.AttachedRigidbody();
    return rb && rb->GetGameObject().ActiveInHierarchy();
}

template <class Call>
void ContactTracker::ForRecipients(Collider& c, uint8_t kind, const Call& call) {
    GameObject* targets[2] = {&c.GetGameObject(), nullptr};
    // The body's object is added only when it differs from the collider's, otherwise its
    // behaviours would be called twice.
    if (Rigidbody* rb = c.AttachedRigidbody())
        if (&rb->GetGameObject() != targets[0]) targets[1] = &rb->GetGameObject();
    for (GameObject* go : targets) {
        if (!go || !go->ActiveInHierarchy() || !(go->ContactInterests() & kind)) continue;
        Ref<GameObject> keep(go);
        // Callbacks may add or remove components: the list is taken first.
        std::vector<Ref<Behaviour>> list;
        for (Behaviour* b : go->ContactListeners())
            if (b->ContactCallbacks() & kind) list.emplace_back(b);
        for (auto& r : list) {
            // Tested before each call, because the previous one may have destroyed or deactivated
            // the object; the remaining behaviours are then not called.
            if (!keep || !keep->ActiveInHierarchy()) break;
            if (Behaviour* b = r.Get()) call(*b);
        }
    }
}

void ContactTracker::SendTrigger(Kind kind, Collider& self, Collider& other) {
    if (!HasRecipients(self, ContactInterest::Triggers)) return;
    // One receiver may destroy a collider while others still wait for their call. The lambda looks
    // both up each time and skips the call if either is gone.
    Ref<Collider> selfRef(&self);
    Ref<Collider> otherRef(&other);
    const TriggerPhase phase = kind == Kind::Enter ? TriggerPhase::Enter
                               : kind == Kind::Stay ? TriggerPhase::Stay
                                                    : TriggerPhase::Exit;
    ForRecipients(self, ContactInterest::Triggers, [&](Behaviour& b) {
        Collider* o = otherRef.Get();
        Collider* own = selfRef.Get();
        if (o && own) b.OnTriggerContact(phase, *own, *o);
    });
}

void ContactTracker::SendCollision(Kind kind, Collider& self, Collider& other, const Pair& pair, bool selfIsA) {
    if (!HasRecipients(self, ContactInterest::Collisions)) return;
    Collision col;
    col.collider.Reset(&other);
    col.thisCollider.Reset(&self);
    Rigidbody* otherBody = other.AttachedRigidbody();
    Rigidbody* selfBody = self.AttachedRigidbody();
    col.rigidbody.Reset(otherBody);
    col.transform.Reset(otherBody ? &otherBody->GetTransform() : &other.GetTransform());
    if (kind != Kind::Exit) {
        // A side without a body counts as standing still. With the other side at -5 and this side
        // at 3 along an axis, the result is -8. Velocities after the step would already have lost
        // the impact.
        Vec3 vo = otherBody ? otherBody->preStepVelocity : Vec3(0.0f);
        Vec3 vs = selfBody ? selfBody->preStepVelocity : Vec3(0.0f);
        col.relativeVelocity = vo - vs;
        // Stored normals point towards the pair's first collider, so the second side sees them
        // reversed. An impulse of 2 along (0,1,0) adds (0,2,0) for the first side and (0,-2,0) for
        // the second.
        float sign = selfIsA ? 1.0f : -1.0f;
        for (size_t i = pair.first; i < pair.first + pair.count && i < points.size(); ++i) {
            const Point& p = points[i];
            ContactPoint cp;
            cp.point = p.point;
            cp.normal = p.normal * sign;
            cp.separation = p.separation;
            cp.thisCollider.Reset(&self);
            cp.otherCollider.Reset(&other);
            col.contacts.push_back(cp);
            col.impulse += p.normal * (p.impulse * sign);
        }
    }
    // One Collision object is filled once and handed to each receiver in turn.
    ForRecipients(self, ContactInterest::Collisions, [&](Behaviour& b) {
        switch (kind) {
            case Kind::Enter: b.OnCollisionEnter(col); break;
            case Kind::Stay: b.OnCollisionStay(col); break;
            case Kind::Exit: b.OnCollisionExit(col); break;
        }
    });
}

}  // namespace Engine

// Ray, sphere and overlap queries of PhysicsWorld.
#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>
#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BulletConvert.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

namespace Engine {

using namespace PhysicsDetail;

namespace {
// Rays beyond this are clipped: far enough for any city, near enough for float precision.
constexpr float MaxQueryDistance = 100000.0f;
}  // namespace

// Which colliders a query may report.
struct QueryFilter {
    // A reference, like the collectors' reference to the filter: both are meant to live on the
    // stack for one query.
    const PhysicsWorld& physics;
    uint32_t mask = LayerMasks::All;
    bool triggers = true;
    const Rigidbody* exclude = nullptr;
    int collideWithLayer = -1;  // >= 0: also honour the collision matrix against this layer

    // Coarse test before the exact shape test. An object with a single collider is judged at once;
    // for a body made of parts the part is not known yet, so it passes if it has any, and Accept
    // decides later for the part that was hit.
    bool AcceptObject(const btCollisionObject* obj) const {
        auto* p = static_cast<const Proxy*>(obj->getUserPointer());
        if (!p) return false;
        if (p->collider) return Accept(p->collider);
        return p->body && p->body != exclude && !p->body->parts.empty();
    }
    // Final decision for one collider. Null is allowed, since ResolveCollider's result is passed
    // in unchecked, and wheel colliders are rejected whatever the mask.
    bool Accept(const Collider* c) const {
        if (!c || c->IsWheel()) return false;
        if (c->IsTrigger() && !triggers) return false;
        int layer = c->GetGameObject().Layer();
        if (!(mask & LayerMasks::Layer(layer))) return false;
        if (exclude && c->AttachedRigidbody() == exclude) return false;
        if (collideWithLayer >= 0 && !physics.LayersCollide(collideWithLayer, layer)) return false;
        return true;
    }
};

namespace {

// The fraction runs from 0 at the ray's start to 1 at its end; triangle is -1 unless the object's
// shape is a bare triangle mesh.
struct RayHitRecord {
    float fraction;
    btVector3 normal;
    Collider* collider;
    int triangle;
};

struct RayCollector : public btCollisionWorld::RayResultCallback {
    RayCollector(const QueryFilter& f, bool all) : filter(f), all(all) {
        // The default sub-simplex cast loses millimetres on large boxes; wheels feel that as road noise.
        m_flags |= btTriangleRaycastCallback::kF_UseGjkConvexCastRaytest;
    }
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        return filter.AcceptObject(static_cast<const btCollisionObject*>(proxy->m_clientObject));
    }
    // The returned fraction tells Bullet how far it still has to look. A rejected collider returns
    // the old limit, so the ray goes on through it; in all mode the limit is never lowered, so
    // farther hits are reported too.
    btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorldSpace) override {
        const btCollisionObject* obj = r.m_collisionObject;
        // Bullet uses the same field for the triangle of a mesh and the child of a compound of
        // simple shapes; -1 means it gave neither.
        int child = r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1;
        Collider* c = filter.physics.ResolveCollider(obj, child);
        if (!filter.Accept(c)) return m_closestHitFraction;
        btVector3 n = normalInWorldSpace ? r.m_hitNormalLocal : obj->getWorldTransform().getBasis() * r.m_hitNormalLocal;
        // Without the shape type test, a compound's child number would be passed off as a triangle
        // index.
        int tri = obj->getCollisionShape()->getShapeType() == TRIANGLE_MESH_SHAPE_PROXYTYPE ? child : -1;
        RayHitRecord rec{static_cast<float>(r.m_hitFraction), n.normalized(), c, tri};
        if (all) {
            hits.push_back(rec);
            return m_closestHitFraction;
        }
        // Bullet only reports hits nearer than the current limit, so a later accepted hit may
        // replace the stored one.
        if (hits.empty()) hits.push_back(rec);
        else hits[0] = rec;
        m_collisionObject = obj;
        m_closestHitFraction = r.m_hitFraction;
        return r.m_hitFraction;
    }
    const QueryFilter& filter;
    bool all;
    std::vector<RayHitRecord> hits;
};

// The nearest hit only, kept in place (the wheels cast hundreds of these every step).
struct ClosestRayCollector : public btCollisionWorld::RayResultCallback {
    explicit ClosestRayCollector(const QueryFilter& f) : filter(f) {
        m_flags |= btTriangleRaycastCallback::kF_UseGjkConvexCastRaytest;
    }
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        return filter.AcceptObject(static_cast<const btCollisionObject*>(proxy->m_clientObject));
    }
    btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorldSpace) override {
        const btCollisionObject* obj = r.m_collisionObject;
        int child = r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1;
        Collider* c = filter.physics.ResolveCollider(obj, child);
        if (!filter.Accept(c)) return m_closestHitFraction;
        // Left unnormalised, since a nearer hit may still overwrite it; ProbeGround normalises the
        // final one once.
        normal = normalInWorldSpace ? r.m_hitNormalLocal : obj->getWorldTransform().getBasis() * r.m_hitNormalLocal;
        collider = c;
        m_collisionObject = obj;
        m_closestHitFraction = r.m_hitFraction;
        return r.m_hitFraction;
    }
    const QueryFilter& filter;
    btVector3 normal{0, 0, 0};
    Collider* collider = nullptr;
};

struct SweepCollector : public btCollisionWorld::ConvexResultCallback {
    explicit SweepCollector(const QueryFilter& f) : filter(f) {}
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        return filter.AcceptObject(static_cast<const btCollisionObject*>(proxy->m_clientObject));
    }
    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool normalInWorldSpace) override {
        const btCollisionObject* obj = r.m_hitCollisionObject;
        int child = r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1;
        Collider* c = filter.physics.ResolveCollider(obj, child);
        if (!filter.Accept(c)) return m_closestHitFraction;
        // Colliders the sphere starts in are not reported.
        if (r.m_hitFraction <= 1e-6f) return m_closestHitFraction;
        // Hits may arrive in any order, so only a strictly nearer one replaces the first. The
        // limit starts at 1, and without the found test a first hit exactly at the end of the
        // sweep would be lost.
        if (r.m_hitFraction >= m_closestHitFraction && found) return m_closestHitFraction;
        btVector3 n = normalInWorldSpace ? r.m_hitNormalLocal : obj->getWorldTransform().getBasis() * r.m_hitNormalLocal;
        found = true;
        fraction = r.m_hitFraction;
        normal = n.normalized();
        // Despite its name, Bullet gives this point in world space for sweeps, so it needs no
        // transform.
        point = r.m_hitPointLocal;
        collider = c;
        m_closestHitFraction = r.m_hitFraction;
        return r.m_hitFraction;
    }
    const QueryFilter& filter;
    bool found = false;
    float fraction = 1.0f;
    btVector3 normal, point;
    Collider* collider = nullptr;
};

// Gathers distinct colliders touching the query object. With any set, one is enough, and
// needsCollision turns down the remaining objects.
struct OverlapCollector : public btCollisionWorld::ContactResultCallback {
    OverlapCollector(const QueryFilter& f, const btCollisionObject& q, bool any) : filter(f), query(q), any(any) {}
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        if (any && !found.empty()) return false;
        return filter.AcceptObject(static_cast<const btCollisionObject*>(proxy->m_clientObject));
    }
    btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int, int i0,
                             const btCollisionObjectWrapper* w1, int, int i1) override {
        // A positive distance is a gap between the shapes, not a touch. Bullet ignores the return
        // value here.
        if (cp.getDistance() > 0.0f) return 0;
        // Bullet may pass the two objects in either order, so the query is recognised by its
        // address, and the child index is taken from the other side.
        bool queryIs0 = w0->getCollisionObject() == &query;
        const btCollisionObject* other = queryIs0 ? w1->getCollisionObject() : w0->getCollisionObject();
        Collider* c = filter.physics.ResolveCollider(other, queryIs0 ? i1 : i0);
        // One collider can produce several contact points, hence the search before adding.
        if (filter.Accept(c) && std::find(found.begin(), found.end(), c) == found.end()) found.push_back(c);
        return 0;
    }
    const QueryFilter& filter;
    const btCollisionObject& query;
    bool any;
    std::vector<Collider*> found;
};

// The collider must not be null. For a collider attached to a body, transform is the body's and
// not the collider's own.
void FillHit(RaycastHit& hit, Collider* c, const Vec3& point, const Vec3& normal, float distance, int tri) {
    hit.point = point;
    hit.normal = normal;
    hit.distance = distance;
    hit.triangleIndex = tri;
    hit.collider.Reset(c);
    Rigidbody* rb = c->AttachedRigidbody();
    hit.rigidbody.Reset(rb);
    hit.transform.Reset(rb ? &rb->GetTransform() : &c->GetTransform());
}

// Scales d to unit length, for example (0, 0, 5) to (0, 0, 1). The negated comparison also rejects
// NaN, and isfinite rejects infinity; on false, out is untouched.
bool Direction(const Vec3& d, Vec3& out) {
    float len = glm::length(d);
    if (!(len > 1e-9f) || !std::isfinite(len)) return false;
    out = d / len;
    return true;
}

}  // namespace

bool PhysicsWorld::Raycast(const Vec3& origin, const Vec3& direction, RaycastHit& hit, float maxDistance,
                           uint32_t layerMask, QueryTriggerInteraction triggers) const {
    Vec3 dir;
    if (!Direction(direction, dir) || !(maxDistance > 0.0f)) return false;
    // Fractions refer to this clipped length, so it must also be used to turn them back into
    // distances: with a maximum of 40, fraction 0.25 is 10 units; with Infinity it is 25000.
    float len = std::min(maxDistance, MaxQueryDistance);
    QueryFilter f{*this, layerMask, TriggerAllowed(triggers)};
    RayCollector cb(f, false);
    dynamics->rayTest(ToBt(origin), ToBt(origin + dir * len), cb);
    if (cb.hits.empty()) return false;
    const RayHitRecord& r = cb.hits[0];
    float d = r.fraction * len;
    FillHit(hit, r.collider, origin + dir * d, ToGlm(r.normal), d, r.triangle);
    return true;
}

bool PhysicsWorld::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, uint32_t layerMask,
                           QueryTriggerInteraction triggers) const {
    return Raycast(ray.origin, ray.direction, hit, maxDistance, layerMask, triggers);
}

bool PhysicsWorld::Raycast(const Vec3& origin, const Vec3& direction, float maxDistance, uint32_t layerMask,
                           QueryTriggerInteraction triggers) const {
    RaycastHit hit;
    return Raycast(origin, direction, hit, maxDistance, layerMask, triggers);
}

// Returns an empty vector for an unusable direction or distance. A mesh that the ray crosses at
// several triangles can appear more than once.
std::vector<RaycastHit> PhysicsWorld::RaycastAll(const Vec3& origin, const Vec3& direction, float maxDistance,
                                                 uint32_t layerMask, QueryTriggerInteraction triggers) const {
    std::vector<RaycastHit> out;
    Vec3 dir;
    if (!Direction(direction, dir) || !(maxDistance > 0.0f)) return out;
    float len = std::min(maxDistance, MaxQueryDistance);
    QueryFilter f{*this, layerMask, TriggerAllowed(triggers)};
    RayCollector cb(f, true);
    dynamics->rayTest(ToBt(origin), ToBt(origin + dir * len), cb);
    // Bullet's reporting order is not by distance. Equal fractions are ordered by collider
    // creation, which keeps ties repeatable.
    std::stable_sort(cb.hits.begin(), cb.hits.end(), [](const RayHitRecord& a, const RayHitRecord& b) {
        if (a.fraction != b.fraction) return a.fraction < b.fraction;
        return PhysicsWorld::CreatedBefore(a.collider, b.collider);
    });
    for (const RayHitRecord& r : cb.hits) {
        RaycastHit h;
        float d = r.fraction * len;
        FillHit(h, r.collider, origin + dir * d, ToGlm(r.normal), d, r.triangle);
        out.push_back(h);
    }
    return out;
}

// The sphere's centre travels from origin along direction. The reported distance is how far the
// centre moves before contact, while the point is where the surfaces meet, so origin plus
// direction times distance is not that point.
bool PhysicsWorld::SphereCast(const Vec3& origin, float radius, const Vec3& direction, RaycastHit& hit,
                              float maxDistance, uint32_t layerMask, QueryTriggerInteraction triggers) const {
    Vec3 dir;
    if (!Direction(direction, dir) || !(maxDistance > 0.0f) || !(radius > 0.0f)) return false;
    float len = std::min(maxDistance, MaxQueryDistance);
    QueryFilter f{*this, layerMask, TriggerAllowed(triggers)};
    SweepCollector cb(f);
    btSphereShape sphere(radius);
    btTransform from(btQuaternion::getIdentity(), ToBt(origin));
    btTransform to(btQuaternion::getIdentity(), ToBt(origin + dir * len));
    dynamics->convexSweepTest(&sphere, from, to, cb);
    if (!cb.found) return false;
    FillHit(hit, cb.collider, ToGlm(cb.point), ToGlm(cb.normal), cb.fraction * len, -1);
    return true;
}

// Passes the unnormalised difference on, as Raycast normalises it, and uses its length as the
// maximum: from (0, 0, 0) to (0, 0, 8) casts 8 units. Coinciding points give false.
bool PhysicsWorld::Linecast(const Vec3& start, const Vec3& end, RaycastHit& hit, uint32_t layerMask,
                            QueryTriggerInteraction triggers) const {
    Vec3 d = end - start;
    float len = glm::length(d);
    if (!(len > 1e-9f)) return false;
    return Raycast(start, d, hit, len, layerMask, triggers);
}

bool PhysicsWorld::Linecast(const Vec3& start, const Vec3& end, uint32_t layerMask,
                            QueryTriggerInteraction triggers) const {
    RaycastHit hit;
    return Linecast(start, end, hit, layerMask, triggers);
}

std::vector<Collider*> PhysicsWorld::OverlapSphere(const Vec3& center, float radius, uint32_t layerMask,
                                                   QueryTriggerInteraction triggers) const {
    if (!(radius > 0.0f)) return {};
    QueryFilter f{*this, layerMask, TriggerAllowed(triggers)};
    btSphereShape sphere(radius);
    // A temporary object that is never added to the world; it only points at the sphere, so both
    // must live until contactTest returns.
    btCollisionObject query;
    query.setCollisionShape(&sphere);
    query.setWorldTransform(btTransform(btQuaternion::getIdentity(), ToBt(center)));
    OverlapCollector cb(f, query, false);
    dynamics->contactTest(&query, cb);
    // Contacts arrive in Bullet's internal order; sorting by creation gives callers a repeatable
    // list.
    std::sort(cb.found.begin(), cb.found.end(),
              [](Collider* a, Collider* b) { return PhysicsWorld::CreatedBefore(a, b); });
    return cb.found;
}

// Same test as OverlapSphere, but it can stop at the first accepted collider and needs no sorting.
bool PhysicsWorld::CheckSphere(const Vec3& center, float radius, uint32_t layerMask,
                               QueryTriggerInteraction triggers) const {
    if (!(radius > 0.0f)) return false;
    QueryFilter f{*this, layerMask, TriggerAllowed(triggers)};
    btSphereShape sphere(radius);
    btCollisionObject query;
    query.setCollisionShape(&sphere);
    query.setWorldTransform(btTransform(btQuaternion::getIdentity(), ToBt(center)));
    OverlapCollector cb(f, query, true);
    dynamics->contactTest(&query, cb);
    return !cb.found.empty();
}

// Ground ray that ignores triggers, wheels and the body self, and honours the collision matrix for
// selfLayer. Neither the length nor the end points are checked here. With from at y = 1, to at y =
// 0 and fraction 0.6, the point is at y = 0.4 and the distance 0.6. On false, hit is unchanged.
bool PhysicsWorld::ProbeGround(const Vec3& from, const Vec3& to, const Rigidbody* self, int selfLayer,
                               GroundContact& hit) const {
    QueryFilter f{*this, LayerMasks::All, false, self, selfLayer};
    ClosestRayCollector cb(f);
    dynamics->rayTest(ToBt(from), ToBt(to), cb);
    if (!cb.collider) return false;
    const float fraction = cb.m_closestHitFraction;
    hit.point = from + (to - from) * fraction;
    hit.normal = ToGlm(cb.normal.normalized());
    hit.distance = fraction * glm::length(to - from);
    hit.collider = cb.collider;
    return true;
}

Ray PhysicsWorld::ScreenPointToRay(const Vec3& cameraPosition, const Quat& cameraRotation, float verticalFovDegrees,
                                   float aspect, const Vec2& screenPoint, const Vec2& screenSize, float nearClip) {
    Ray ray;
    // A screen size of zero or less is replaced by 1 to avoid dividing by zero.
    float w = screenSize.x > 0.0f ? screenSize.x : 1.0f;
    float h = screenSize.y > 0.0f ? screenSize.y : 1.0f;
    // Maps the screen to -1..1: x = 600 on a width of 800 gives 0.5.
    float x = 2.0f * screenPoint.x / w - 1.0f;
    float y = 2.0f * screenPoint.y / h - 1.0f;
    float t = std::tan(0.5f * verticalFovDegrees * Math::Deg2Rad);
    // The point on the plane one unit ahead of the camera, which looks along +z. For a 90 degree
    // field of view t is 1, so the top edge lies at y = 1.
    Vec3 local(x * t * aspect, y * t, 1.0f);
    Vec3 dir = glm::normalize(cameraRotation * local);
    ray.direction = dir;
    // Scales the unnormalised local, whose z is 1, so the origin lies on the near plane even for
    // points off centre; using dir would put it on a sphere around the camera.
    ray.origin = cameraPosition + cameraRotation * (local * nearClip);
    return ray;
}

}  // namespace Engine

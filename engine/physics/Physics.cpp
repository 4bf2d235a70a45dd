/*
 * Forwards static calls to the PhysicsWorld that is current at the moment of the call. The pointer
 * is fetched anew on each call and not cached, so a change of world takes effect at once. Without
 * a physics world, setters do nothing, queries return false or an empty vector, and the two
 * getters return fixed defaults.
 */
#include "engine/physics/Physics.h"

namespace Engine {

// The fallback is a constant, so a value passed to SetGravity while there is no physics world is
// lost and this still returns -9.81 on y.
Vec3 Physics::Gravity() {
    PhysicsWorld* p = PhysicsWorld::Current();
    return p ? p->Gravity() : Vec3(0.0f, -9.81f, 0.0f);
}
void Physics::SetGravity(const Vec3& g) {
    if (PhysicsWorld* p = PhysicsWorld::Current()) p->SetGravity(g);
}
// Without a physics world the answer is true, whatever was set before.
bool Physics::QueriesHitTriggers() {
    PhysicsWorld* p = PhysicsWorld::Current();
    return p ? p->QueriesHitTriggers() : true;
}
void Physics::SetQueriesHitTriggers(bool value) {
    if (PhysicsWorld* p = PhysicsWorld::Current()) p->SetQueriesHitTriggers(value);
}
// The && stops before the call when p is null, so hit keeps its old contents; callers must read it
// only after a true result.
bool Physics::Raycast(const Vec3& o, const Vec3& d, RaycastHit& hit, float maxDistance, uint32_t mask,
                      QueryTriggerInteraction q) {
    PhysicsWorld* p = PhysicsWorld::Current();
    return p && p->Raycast(o, d, hit, maxDistance, mask, q);
}
bool Physics::Raycast(const Vec3& o, const Vec3& d, float maxDistance, uint32_t mask, QueryTriggerInteraction q) {
    PhysicsWorld* p = PhysicsWorld::Current();
    return p && p->Raycast(o, d, maxDistance, mask, q);
}
bool Physics::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, uint32_t mask, QueryTriggerInteraction q) {
    PhysicsWorld* p = PhysicsWorld::Current();
    return p && p->Raycast(ray, hit, maxDistance, mask, q);
}
// An empty vector can mean no physics world as well as no hit.
std::vector<RaycastHit> Physics::RaycastAll(const Vec3& o, const Vec3& d, float maxDistance, uint32_t mask,
                                            QueryTriggerInteraction q) {
    PhysicsWorld* p = PhysicsWorld::Current();
    return p ? p->RaycastAll(o, d, maxDistance, mask, q) : std::vector<RaycastHit>{};
}
bool Physics::SphereCast(const Vec3& o, float radius, const Vec3& d, RaycastHit& hit, float maxDistance,
                         uint32_t mask, QueryTriggerInteraction q) {
    PhysicsWorld* p = PhysicsWorld::Current();
    return p && p->SphereCast(o, radius, d, hit, maxDistance, mask, q);
}
bool Physics::Linecast(const Vec3& a, const Vec3& b, RaycastHit& hit, uint32_t mask, QueryTriggerInteraction q) {
    PhysicsWorld* p = PhysicsWorld::Current();
    return p && p->Linecast(a, b, hit, mask, q);
}
bool Physics::Linecast(const Vec3& a, const Vec3& b, uint32_t mask, QueryTriggerInteraction q) {
    PhysicsWorld* p = PhysicsWorld::Current();
    return p && p->Linecast(a, b, mask, q);
}
std::vector<Collider*> Physics::OverlapSphere(const Vec3& c, float r, uint32_t mask, QueryTriggerInteraction q) {
    PhysicsWorld* p = PhysicsWorld::Current();
    return p ? p->OverlapSphere(c, r, mask, q) : std::vector<Collider*>{};
}
bool Physics::CheckSphere(const Vec3& c, float r, uint32_t mask, QueryTriggerInteraction q) {
    PhysicsWorld* p = PhysicsWorld::Current();
    return p && p->CheckSphere(c, r, mask, q);
}
// The request is not remembered: made without a physics world, it has no effect on one created
// later.
void Physics::IgnoreCollision(Collider& a, Collider& b, bool ignore) {
    if (PhysicsWorld* p = PhysicsWorld::Current()) p->IgnoreCollision(a, b, ignore);
}

}  // namespace Engine

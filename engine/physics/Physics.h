/*
 * Offers physics queries and settings as static functions with default arguments, so callers need
 * no PhysicsWorld pointer. The class holds no state; apart from ScreenPointToRay, which is pure
 * arithmetic on its arguments, the functions work on the current physics world. The default layer
 * masks are not uniform, so calls that rely on them can cover different layers.
 */
#pragma once
// Static shortcuts to the physics of the current world (World::Current()). With no world or no physics every
// query reports nothing.
#include <vector>

#include "engine/physics/PhysicsWorld.h"

namespace Engine {

class Physics {
public:
    // As a maximum distance this still means a finite ray: the queries clip their length to 100000
    // units.
    static constexpr float Infinity = PhysicsWorld::Infinity;

    static Vec3 Gravity();
    static void SetGravity(const Vec3& g);
    static bool QueriesHitTriggers();
    static void SetQueriesHitTriggers(bool value);

    // The direction need not have unit length, as it is normalised before the cast; a zero
    // direction gives false. The reported distance is in world units.
    static bool Raycast(const Vec3& origin, const Vec3& direction, RaycastHit& hit, float maxDistance = Infinity,
                        uint32_t layerMask = LayerMasks::DefaultRaycastLayers,
                        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    static bool Raycast(const Vec3& origin, const Vec3& direction, float maxDistance = Infinity,
                        uint32_t layerMask = LayerMasks::DefaultRaycastLayers,
                        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    static bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance = Infinity,
                        uint32_t layerMask = LayerMasks::DefaultRaycastLayers,
                        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    // Hits come back nearest first.
    static std::vector<RaycastHit> RaycastAll(const Vec3& origin, const Vec3& direction, float maxDistance = Infinity,
                                              uint32_t layerMask = LayerMasks::DefaultRaycastLayers,
                                              QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    // Colliders the sphere already touches at the origin are skipped, so use CheckSphere or
    // OverlapSphere to cover the starting position.
    static bool SphereCast(const Vec3& origin, float radius, const Vec3& direction, RaycastHit& hit,
                           float maxDistance = Infinity, uint32_t layerMask = LayerMasks::DefaultRaycastLayers,
                           QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    static bool Linecast(const Vec3& start, const Vec3& end, RaycastHit& hit,
                         uint32_t layerMask = LayerMasks::DefaultRaycastLayers,
                         QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    static bool Linecast(const Vec3& start, const Vec3& end, uint32_t layerMask = LayerMasks::DefaultRaycastLayers,
                         QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    // The default mask is All, unlike CheckSphere below, so with defaults this can return
    // colliders where CheckSphere says false for the same sphere.
    static std::vector<Collider*> OverlapSphere(const Vec3& center, float radius, uint32_t layerMask = LayerMasks::All,
                                                QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    static bool CheckSphere(const Vec3& center, float radius, uint32_t layerMask = LayerMasks::DefaultRaycastLayers,
                            QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    static void IgnoreCollision(Collider& a, Collider& b, bool ignore = true);
    // The screen point uses the units of screenSize, with (0, 0) at the bottom left and y growing
    // upwards.
    static Ray ScreenPointToRay(const Vec3& cameraPosition, const Quat& cameraRotation, float verticalFovDegrees,
                                float aspect, const Vec2& screenPoint, const Vec2& screenSize, float nearClip = 0.3f) {
        return PhysicsWorld::ScreenPointToRay(cameraPosition, cameraRotation, verticalFovDegrees, aspect, screenPoint,
                                              screenSize, nearClip);
    }
};

}  // namespace Engine

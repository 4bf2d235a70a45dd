#pragma once
// Small value types shared by bodies, colliders, queries and wheels. Units: kg, m, s; angles in degrees at the
// API except angular velocities, which are radians per second.
#include <cstdint>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace Engine {

class Collider;
class Rigidbody;
class Transform;

// How AddForce and friends change a body: Force and Acceleration act over the step (Acceleration ignores mass),
// Impulse and VelocityChange act at once (VelocityChange ignores mass).
enum class ForceMode { Force = 0, Acceleration = 5, Impulse = 1, VelocityChange = 2 };

// Freezes in world axes; combine with |. A frozen axis keeps its value against every force and contact.
enum RigidbodyConstraints : int {
    FreezeNone = 0,
    FreezePositionX = 2,
    FreezePositionY = 4,
    FreezePositionZ = 8,
    FreezeRotationX = 16,
    FreezeRotationY = 32,
    FreezeRotationZ = 64,
    FreezePosition = 14,
    FreezeRotation = 112,
    FreezeAll = 126,
};

// Whether a query reports trigger colliders: UseGlobal follows PhysicsWorld::QueriesHitTriggers().
enum class QueryTriggerInteraction { UseGlobal = 0, Ignore = 1, Collide = 2 };

namespace LayerMasks {
constexpr uint32_t All = 0xffffffffu;
constexpr int IgnoreRaycastLayer = 2;
// The default of every query: everything but the "Ignore Raycast" layer.
constexpr uint32_t DefaultRaycastLayers = ~(1u << IgnoreRaycastLayer);
constexpr uint32_t Layer(int n) { return n >= 0 && n < 32 ? (1u << n) : 0u; }
}  // namespace LayerMasks

struct Ray {
    Vec3 origin{0.0f};
    Vec3 direction{0, 0, 1};  // unit length
    Vec3 GetPoint(float distance) const { return origin + direction * distance; }
};

struct Bounds {
    Vec3 min{0.0f};
    Vec3 max{0.0f};
    Vec3 Center() const { return (min + max) * 0.5f; }
    Vec3 Extents() const { return (max - min) * 0.5f; }
    Vec3 Size() const { return max - min; }
    bool Contains(const Vec3& p) const {
        return p.x >= min.x && p.y >= min.y && p.z >= min.z && p.x <= max.x && p.y <= max.y && p.z <= max.z;
    }
};

struct RaycastHit {
    Vec3 point{0.0f};
    Vec3 normal{0.0f};
    float distance = 0.0f;
    int triangleIndex = -1;  // mesh colliders only
    Ref<Collider> collider;
    Ref<Rigidbody> rigidbody;  // the body the collider belongs to, if any
    Ref<Transform> transform;  // the body's transform when there is a body, else the collider's
    Collider* GetCollider() const { return collider.Get(); }
};

struct ContactPoint {
    Vec3 point{0.0f};
    Vec3 normal{0.0f};  // points out of the other collider into this one
    float separation = 0.0f;  // negative when penetrating
    Ref<Collider> thisCollider;
    Ref<Collider> otherCollider;
};

// What a wheel touches (see WheelCollider::GetGroundHit).
struct WheelHit {
    Vec3 point{0.0f};
    Vec3 normal{0.0f};
    Vec3 forwardDir{0.0f};
    Vec3 sidewaysDir{0.0f};
    float force = 0.0f;         // suspension load, N
    float forwardSlip = 0.0f;   // >0 spinning, <0 sliding under braking, relative
    float sidewaysSlip = 0.0f;  // sideways sliding speed over rolling speed
    Ref<Collider> collider;
};

}  // namespace Engine

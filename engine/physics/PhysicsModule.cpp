/*
 * Makes the physics component types known to the engine and connects physics to a world.
 * InstallPhysics adds the PhysicsWorld system and fills the CameraCollision slot with a raycast,
 * so camera code can test for obstacles through that callback.
 */
#include "engine/EngineModule.h"
#include "engine/camera/CameraCollision.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/CarController.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/physics/WheelCollider.h"

namespace Engine {

void RegisterPhysicsTypes() {
    Rigidbody::RegisterType();
    // Registered ahead of MeshCollider, which names Collider as its base type.
    Collider::RegisterType();
    BoxCollider::RegisterType();
    SphereCollider::RegisterType();
    CapsuleCollider::RegisterType();
    MeshCollider::RegisterType();
    WheelCollider::RegisterType();
    CarController::RegisterType();
}

void InstallPhysics(World& world, const EngineOptions& options) {
    world.GetOrAddSystem<PhysicsWorld>();
    // Camera rigs pull in before solid geometry; a trigger is a volume to pass through, not a wall.
    world.Slot<CameraCollision>().raycast = [&world](const Vec3& origin, const Vec3& direction, float maxDistance,
                                                     int layerMask, float& hitDistance) {
        // Looked up on each call, so a world without the system simply reports no obstacle.
        const PhysicsWorld* physics = world.GetSystem<PhysicsWorld>();
        RaycastHit hit;
        // The cast keeps the bit pattern, so a mask of -1 selects all 32 bits. On false,
        // hitDistance is left unchanged.
        if (!physics || !physics->Raycast(origin, direction, hit, maxDistance, static_cast<uint32_t>(layerMask),
                                          QueryTriggerInteraction::Ignore))
            return false;
        hitDistance = hit.distance;
        return true;
    };
}

}  // namespace Engine

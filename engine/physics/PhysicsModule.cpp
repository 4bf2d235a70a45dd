#include "engine/EngineModule.h"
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
    Collider::RegisterType();
    BoxCollider::RegisterType();
    SphereCollider::RegisterType();
    CapsuleCollider::RegisterType();
    MeshCollider::RegisterType();
    WheelCollider::RegisterType();
    CarController::RegisterType();
}

void InstallPhysics(World& world, const EngineOptions& options) { world.GetOrAddSystem<PhysicsWorld>(); }

}  // namespace Engine

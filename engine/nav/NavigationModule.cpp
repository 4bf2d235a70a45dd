/*
 * Makes the navigation components known by name to the type registry and adds the navigation
 * system to a world. The two functions share no state here: one fills the registry singleton, the
 * other works on the world it is given.
 */
#include "engine/EngineModule.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"
#include "engine/data/Fields.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavMeshObstacle.h"
#include "engine/nav/NavMeshSource.h"
#include "engine/nav/NavMeshSurface.h"
#include "engine/nav/NavigationSystem.h"

namespace Engine {

// Each name is a string kept apart from the member it points to, so renaming a member leaves the
// registered name as it was. A new member needs its own entry to be registered.
void RegisterNavigationTypes() {
    auto& r = TypeRegistry::Instance();
    r.Register<NavMeshSource>("NavMeshSource")
        .Base<Component>()
        .Field("shape", &NavMeshSource::shape)
        .Field("center", &NavMeshSource::center)
        .Field("size", &NavMeshSource::size)
        .Field("vertices", &NavMeshSource::vertices)
        .Field("triangles", &NavMeshSource::triangles)
        .Field("area", &NavMeshSource::area);
    r.Register<NavMeshSurface>("NavMeshSurface")
        .Base<Component>()
        .Field("cellSize", &NavMeshSurface::cellSize)
        .Field("cellHeight", &NavMeshSurface::cellHeight)
        .Field("agentRadius", &NavMeshSurface::agentRadius)
        .Field("agentHeight", &NavMeshSurface::agentHeight)
        .Field("agentMaxClimb", &NavMeshSurface::agentMaxClimb)
        .Field("agentMaxSlope", &NavMeshSurface::agentMaxSlope)
        .Field("tileSize", &NavMeshSurface::tileSize)
        .Field("maxObstacles", &NavMeshSurface::maxObstacles)
        .Field("areaCosts", &NavMeshSurface::areaCosts);
    // Agents and obstacles are registered on Behaviour, while the two types above use Component
    // directly. ResetPath is the one method among these entries; the rest are fields.
    r.Register<NavMeshAgent>("NavMeshAgent")
        .Base<Behaviour>()
        .Field("speed", &NavMeshAgent::speed)
        .Field("angularSpeed", &NavMeshAgent::angularSpeed)
        .Field("acceleration", &NavMeshAgent::acceleration)
        .Field("stoppingDistance", &NavMeshAgent::stoppingDistance)
        .Field("radius", &NavMeshAgent::radius)
        .Field("height", &NavMeshAgent::height)
        .Field("updatePosition", &NavMeshAgent::updatePosition)
        .Field("updateRotation", &NavMeshAgent::updateRotation)
        .Field("obstacleAvoidance", &NavMeshAgent::obstacleAvoidance)
        .Field("areaMask", &NavMeshAgent::areaMask)
        .Method("ResetPath", &NavMeshAgent::ResetPath);
    r.Register<NavMeshObstacle>("NavMeshObstacle")
        .Base<Behaviour>()
        .Field("shape", &NavMeshObstacle::shape)
        .Field("center", &NavMeshObstacle::center)
        .Field("size", &NavMeshObstacle::size)
        .Field("radius", &NavMeshObstacle::radius)
        .Field("height", &NavMeshObstacle::height)
        .Field("carving", &NavMeshObstacle::carving)
        .Field("carvingMoveThreshold", &NavMeshObstacle::carvingMoveThreshold);
}

// Attach stores the world's address. Until it has run, EnsureMesh builds nothing, so the system is
// attached in the same step that fetches or creates it.
void InstallNavigation(World& world, const EngineOptions&) { world.GetOrAddSystem<NavigationSystem>().Attach(world); }

}  // namespace Engine

#include "engine/EngineModule.h"

namespace Engine {
void RegisterPhysicsTypes() {}
void InstallPhysics(World& world, const EngineOptions& options) {}
}  // namespace Engine

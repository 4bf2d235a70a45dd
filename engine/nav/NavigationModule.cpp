#include "engine/EngineModule.h"

namespace Engine {
void RegisterNavigationTypes() {}
void InstallNavigation(World& world, const EngineOptions& options) {}
}  // namespace Engine

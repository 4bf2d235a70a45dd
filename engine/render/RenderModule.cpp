#include "engine/EngineModule.h"

namespace Engine {
void RegisterRenderTypes() {}
void InstallRender(World& world, const EngineOptions& options) {}
}  // namespace Engine

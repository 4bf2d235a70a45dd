#include "engine/EngineModule.h"

namespace Engine {
void RegisterAnimationTypes() {}
void InstallAnimation(World& world, const EngineOptions& options) {}
}  // namespace Engine

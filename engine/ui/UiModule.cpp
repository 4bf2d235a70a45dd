#include "engine/EngineModule.h"

namespace Engine {
void RegisterUiTypes() {}
void InstallUi(World& world, const EngineOptions& options) {}
}  // namespace Engine

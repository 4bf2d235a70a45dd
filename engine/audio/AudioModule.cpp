#include "engine/EngineModule.h"

namespace Engine {
void RegisterAudioTypes() {}
void InstallAudio(World& world, const EngineOptions& options) {}
}  // namespace Engine

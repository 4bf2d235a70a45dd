#include "game/spawn/SpawnTypes.h"

#include "engine/core/TypeRegistry.h"
#include "engine/data/Fields.h"
#include "game/spawn/WorldFloor.h"

namespace App::Spawn {

void RegisterSpawnTypes() {
    Engine::TypeRegistry::Instance()
        .Register<WorldFloor>("WorldFloor")
        .Base<Engine::Behaviour>()
        .Field("height", &WorldFloor::height)
        .Field("searchRadius", &WorldFloor::searchRadius);
}

}  // namespace App::Spawn

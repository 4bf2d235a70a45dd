#include "game/spawn/SpawnTypes.h"

#include "engine/core/TypeRegistry.h"
#include "engine/data/Fields.h"
#include "game/spawn/EnemyPooler.h"
#include "game/spawn/HumanPooler.h"
#include "game/spawn/Poolable.h"
#include "game/spawn/Resetor.h"
#include "game/spawn/SmartPooler.h"
#include "game/spawn/WorldFloor.h"

namespace App::Spawn {

void RegisterSpawnTypes() {
    auto& r = Engine::TypeRegistry::Instance();
    r.Register<WorldFloor>("WorldFloor")
        .Base<Engine::Behaviour>()
        .Field("height", &WorldFloor::height)
        .Field("searchRadius", &WorldFloor::searchRadius);
    r.Register<Resetor>("Resetor").Base<Engine::Behaviour>().Method("ResetStates", &Resetor::ResetStates);
    r.Register<HumanPooler>("HumanPooler").Base<Engine::Behaviour>();
    r.Register<EnemyPooler>("EnemyPooler")
        .Base<Engine::Behaviour>()
        .Field("civilPooler", &EnemyPooler::civilPooler)
        .Field("policePooler", &EnemyPooler::policePooler)
        .Field("rescuerPooler", &EnemyPooler::rescuerPooler);
    r.Register<SmartPooler>("SmartPooler").Base<Engine::Behaviour>();
    r.Register<Poolable>("Poolable")
        .Base<Engine::Behaviour>()
        .Field("autoPushTime", &Poolable::autoPushTime)
        .Method("Push", &Poolable::Push);
}

}  // namespace App::Spawn

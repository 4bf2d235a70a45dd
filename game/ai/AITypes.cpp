/*
 * Registers NavmeshWalker, with two of its fields, and RandomPositionFinder directly, both with
 * Engine::Behaviour as their base, then calls the crime, behaviour and service groups so that one
 * call covers them all.
 */
#include "game/ai/AITypes.h"

#include "engine/core/TypeRegistry.h"
#include "engine/data/Fields.h"
#include "game/ai/BehaviourTypes.h"
#include "game/ai/CrimeTypes.h"
#include "game/ai/NavmeshWalker.h"
#include "game/ai/RandomPositionFinder.h"
#include "game/ai/ServiceTypes.h"

namespace App::AI {

void RegisterAITypes() {
    auto& r = Engine::TypeRegistry::Instance();
    r.Register<NavmeshWalker>("NavmeshWalker")
        .Base<Engine::Behaviour>()
        .Field("hrac", &NavmeshWalker::hrac)
        .Field("kooficient", &NavmeshWalker::kooficient);
    r.Register<RandomPositionFinder>("RandomPositionFinder").Base<Engine::Behaviour>();
    RegisterCrimeTypes();
    RegisterBehaviourTypes();
    RegisterServiceTypes();
}

}  // namespace App::AI

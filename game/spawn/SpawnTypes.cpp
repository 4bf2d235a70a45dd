/*
 * Describes the spawning classes to the type registry in one pass: each gets a string name, its
 * base, and those fields and methods that are to be reachable by name. The registration strings
 * are separate from the C++ identifiers, so renaming a member doesn't rename its entry. State that
 * a class works out for itself, such as the Resetor's collected parts, is left out.
 */
#include "game/spawn/SpawnTypes.h"

#include "engine/core/TypeRegistry.h"
#include "engine/data/Fields.h"
#include "game/gui/ContinueButton.h"
#include "game/spawn/Despawner.h"
#include "game/spawn/EnemyPooler.h"
#include "game/spawn/GroupSnapperScript.h"
#include "game/spawn/HumanPooler.h"
#include "game/spawn/HumanSpawner.h"
#include "game/spawn/PlayerRespawner.h"
#include "game/spawn/Poolable.h"
#include "game/spawn/Resetor.h"
#include "game/spawn/SmartPooler.h"
#include "game/spawn/SnapAsset.h"
#include "game/spawn/VehicleSpawner.h"
#include "game/spawn/WorldFloor.h"

namespace App::Spawn {

void RegisterSpawnTypes() {
    auto& r = Engine::TypeRegistry::Instance();
    r.Register<WorldFloor>("WorldFloor")
        .Base<Engine::Behaviour>()
        .Field("height", &WorldFloor::height)
        .Field("searchRadius", &WorldFloor::searchRadius);
    // ResetStates is exposed by name as well as being called directly by SmartPooler.
    r.Register<Resetor>("Resetor").Base<Engine::Behaviour>().Method("ResetStates", &Resetor::ResetStates);
    r.Register<HumanPooler>("HumanPooler").Base<Engine::Behaviour>();
    r.Register<EnemyPooler>("EnemyPooler")
        .Base<Engine::Behaviour>()
        .Field("civilPooler", &EnemyPooler::civilPooler)
        .Field("policePooler", &EnemyPooler::policePooler)
        .Field("rescuerPooler", &EnemyPooler::rescuerPooler);
    r.Register<SmartPooler>("SmartPooler").Base<Engine::Behaviour>();
    r.Register<HumanSpawner>("HumanSpawner").Base<Engine::Behaviour>();
    // No fields are listed: the caps and the radius are set in Awake from the quality level.
    r.Register<VehicleSpawner>("VehicleSpawner").Base<Engine::Behaviour>();
    r.Register<Despawner>("Despawner")
        .Base<Engine::Behaviour>()
        .Field("clearDistance", &Despawner::clearDistance)
        .Field("human", &Despawner::human)
        .Field("vehicle", &Despawner::vehicle);
    r.Register<Poolable>("Poolable")
        .Base<Engine::Behaviour>()
        .Field("autoPushTime", &Poolable::autoPushTime)
        .Method("Push", &Poolable::Push);
    r.Register<PlayerRespawner>("PlayerRespawner").Base<Engine::Behaviour>();
    r.Register<GUI::ContinueButton>("ContinueButton").Base<Engine::Behaviour>().Method("Continue", &GUI::ContinueButton::Continue);
    // The groups inside are described by SnapGroup's own Describe, which lists tid and snaps but
    // not the cached hash, so the hash is computed from the tid on first use.
    r.Register<SnapAsset>("SnapAsset")
        .Base<Engine::DataAsset>()
        .Field("snapNames", &SnapAsset::snapNames)
        .Field("groups", &SnapAsset::groups);
    r.Register<GroupSnapperScript>("GroupSnapperScript")
        .Base<Engine::Behaviour>()
        .Field("snapData", &GroupSnapperScript::snapData)
        .Field("snappedObjects", &GroupSnapperScript::snappedObjects)
        .MethodFn("ApplySnap",
                  [](GroupSnapperScript& s, const Engine::MethodArg& a) {
                      // ApplySnap has a form for a name and one for an index, so the kind of the
                      // argument decides which runs. A number is cut towards zero: 2.9 selects
                      // index 2.
                      if (a.kind == Engine::MethodArg::Kind::Text) s.ApplySnap(a.text, false);
                      else s.ApplySnap(static_cast<int>(a.number), false);
                  })
        .MethodFn("SnapToIndex",
                  [](GroupSnapperScript& s, const Engine::MethodArg& a) { s.SnapToIndex(static_cast<int>(a.number)); });
}

}  // namespace App::Spawn

/*
 * Enters the level and mission components in the engine's type registry, each under a string name
 * with its base and the fields and methods that can be reached by name. The strings are separate
 * from the C++ identifiers: renaming a member leaves its string as it was, while changing a string
 * breaks whatever still uses the old one. Calls whose target depends on the kind of argument go
 * through small lambdas.
 */
#include "game/levels/LevelTypes.h"

#include "engine/core/TypeRegistry.h"
#include "engine/data/Fields.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/levels/FiretruckDispatching.h"
#include "game/levels/MissionLabel.h"
#include "game/levels/MissionManager.h"
#include "game/levels/MissionTimeLabel.h"
#include "game/levels/QuestsManager.h"
#include "game/levels/SceneLoadManager.h"
#include "game/levels/TaxiDispatching.h"
#include "game/levels/TaxiSpot.h"
#include "game/levels/TaxiSpots.h"

namespace App::Levels {

void RegisterLevelTypes() {
    // Taken by reference, since the entries must land in the one shared registry and not in a
    // copy.
    auto& r = Engine::TypeRegistry::Instance();
    r.Register<SceneLoadManager>("SceneLoadManager")
        .Base<Engine::Behaviour>()
        .Field("loadingUI", &SceneLoadManager::loadingUI)
        .Field("LoadingGO", &SceneLoadManager::LoadingGO)
        .Method("LoadMainMenu", &SceneLoadManager::LoadMainMenu)
        .MethodFn("LoadGame",
                  [](SceneLoadManager& m, const Engine::MethodArg& a) {
                      // A number is cut to an int, so 2.9 becomes 2; an argument of another kind
                      // leads to the call without one.
                      if (a.kind == Engine::MethodArg::Kind::Number) m.LoadGame(static_cast<int>(a.number));
                      else m.LoadGame();
                  })
        .MethodFn("PlayLoading", [](SceneLoadManager& m, const Engine::MethodArg& a) {
            // Here text is the case tested for, and every other kind is read as a number.
            if (a.kind == Engine::MethodArg::Kind::Text) m.PlayLoading(a.text);
            else m.PlayLoading(static_cast<int>(a.number));
        });
    // Names must be used exactly as spelled here, "ProccessCoin" included.
    r.Register<QuestsManager>("QuestsManager")
        .Base<Engine::Behaviour>()
        .Field("coiny", &QuestsManager::coiny)
        .Field("Gangster", &QuestsManager::Gangster)
        .Field("streetCop", &QuestsManager::streetCop)
        .Field("car", &QuestsManager::car)
        .Field("bike", &QuestsManager::bike)
        .Field("vehicle", &QuestsManager::vehicle)
        .Field("konecHry", &QuestsManager::konecHry)
        .Field("dalsiLevel", &QuestsManager::dalsiLevel)
        .Method("pridateCar", &QuestsManager::pridateCar)
        .Method("pridateBike", &QuestsManager::pridateBike)
        .Method("pridateVehicle", &QuestsManager::pridateVehicle)
        .Method("pridateGang", &QuestsManager::pridateGang)
        .Method("pridateCop", &QuestsManager::pridateCop)
        .Method("ProccessCoin", &QuestsManager::ProccessCoin)
        .Method("dalsiLevelHide", &QuestsManager::dalsiLevelHide)
        .Method("NextLevel", &QuestsManager::NextLevel)
        .Method("GameFinish", &QuestsManager::GameFinish);
    r.Register<Missions::MissionManager>("MissionManager").Base<Engine::Behaviour>();
    // No fields are registered: its references are looked up in Awake and its delay and distances
    // are constants in the class.
    r.Register<Missions::FiretruckDispatching>("FiretruckDispatching").Base<Engine::Behaviour>();
    // One type covers both settings of isAmbulance, its only registered field.
    r.Register<Missions::TaxiDispatching>("TaxiDispatching")
        .Base<Engine::Behaviour>()
        .Field("isAmbulance", &Missions::TaxiDispatching::isAmbulance);
    r.Register<Missions::TaxiSpots>("TaxiSpots")
        .Base<Engine::Behaviour>()
        .Field("hospitalSpot", &Missions::TaxiSpots::hospitalSpot);
    r.Register<Missions::TaxiSpot>("TaxiSpot")
        .Base<Engine::Behaviour>()
        .Field("waiterSpawnPosition", &Missions::TaxiSpot::waiterSpawnPosition)
        .Field("spotObject", &Missions::TaxiSpot::spotObject);
    r.Register<Missions::MissionLabel>("MissionLabel").Base<Engine::Behaviour>();
    r.Register<Missions::MissionTimeLabel>("MissionTimeLabel").Base<Engine::Behaviour>();
}

}  // namespace App::Levels

/*
 * Enters the components of crime, perception, monitoring and police work in the engine's type
 * registry, together with the fields and reset methods that can be reached by name. What is
 * registered is mostly setup data; values that change during play, such as the criminality and the
 * times of attacks, are left out.
 */
#include "game/ai/CrimeTypes.h"

#include "engine/core/TypeRegistry.h"
#include "engine/data/Fields.h"
#include "game/ai/AIScanner.h"
#include "game/ai/AIScannerZonesAsset.h"
#include "game/ai/AggressionTracker.h"
#include "game/ai/CrimeManager.h"
#include "game/ai/DeathEnemiesMonitor.h"
#include "game/ai/FiresMonitor.h"
#include "game/ai/PoliceAIModule.h"
#include "game/ai/PoliceCarAI.h"
#include "game/vehicles/VehicleComponents.h"
#include "game/vehicles/sirene/SireneController.h"

namespace App::AI {

void RegisterCrimeTypes() {
    auto& r = Engine::TypeRegistry::Instance();
    r.Register<AIScannerZonesAsset>("AIScannerZonesAsset")
        .Base<Engine::DataAsset>()
        .Field("zones", &AIScannerZonesAsset::zones);
    r.Register<AIScanner>("AIScanner")
        .Base<Engine::Behaviour>()
        .Field("RaycastOffset", &AIScanner::RaycastOffset)
        .Field("interval", &AIScanner::interval)
        .Field("maxAngle", &AIScanner::maxAngle)
        .Field("hearDistance", &AIScanner::hearDistance)
        .Field("zones", &AIScanner::zones)
        .Field("raycastOrigin", &AIScanner::raycastOrigin);
    // Ganster is designer data and is registered; the five times start at -1 and are set in play,
    // so they are not.
    r.Register<AggressionTracker>("AggressionTracker")
        .Base<Engine::Behaviour>()
        .Field("Ganster", &AggressionTracker::Ganster)
        .Method("ResetStates", &AggressionTracker::ResetStates);
    // A new kind of crime needs its weight field here as well as a case in CrimeManager::Weight;
    // without that case it would add 0.
    r.Register<CrimeManager>("CrimeManager")
        .Base<Engine::Behaviour>()
        .Field("decreaseCriminalitySpeed", &CrimeManager::decreaseCriminalitySpeed)
        .Field("maxCrime", &CrimeManager::maxCrime)
        .Field("criminalityTresholds", &CrimeManager::criminalityTresholds)
        .Field("killPersonWeight", &CrimeManager::killPersonWeight)
        .Field("punchPersonWeight", &CrimeManager::punchPersonWeight)
        .Field("shotPersonWeight", &CrimeManager::shotPersonWeight)
        .Field("hitPersonByVehicleWeight", &CrimeManager::hitPersonByVehicleWeight)
        .Field("stealVehicleWeight", &CrimeManager::stealVehicleWeight)
        .Field("killPersonGansterWeight", &CrimeManager::killPersonGansterWeight)
        .Method("ResetStates", &CrimeManager::ResetStates);
    // The two monitors are registered by name and base alone, with no fields to set.
    r.Register<DeathEnemiesMonitor>("DeathEnemiesMonitor").Base<Engine::Behaviour>();
    r.Register<FiresMonitor>("FiresMonitor").Base<Engine::Behaviour>();
    r.Register<PoliceCarAI>("PoliceCarAI").Base<Engine::Behaviour>().Field("sirene", &PoliceCarAI::sirene);
    // ResetStates is registered by name here, as it is for AggressionTracker and CrimeManager.
    r.Register<PoliceAIModule>("PoliceAIModule")
        .Base<Engine::Behaviour>()
        .Field("myVehicle", &PoliceAIModule::myVehicle)
        .Method("ResetStates", &PoliceAIModule::ResetStates);
}

}  // namespace App::AI

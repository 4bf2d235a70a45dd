/*
 * Enters the pedestrians' arbiter and behaviour modules in the engine's type registry, with the
 * fields and the method that can be reached by name. One call does all the work, and the registry
 * instance holds the result.
 */
#include "game/ai/BehaviourTypes.h"

#include "engine/core/TypeRegistry.h"
#include "engine/data/Fields.h"
#include "game/ai/AITransitions.h"
#include "game/ai/BurningAIModule.h"
#include "game/ai/FightAIModule.h"
#include "game/ai/FleeAIModule.h"
#include "game/ai/FreeWalkAIModule.h"
#include "game/ai/ShotAIModule.h"
#include "game/ai/StreetVehicleAIModule.h"
#include "game/ai/TaxiStopperAIModule.h"
#include "game/vehicles/VehicleComponents.h"

namespace App::AI {

void RegisterBehaviourTypes() {
    auto& r = Engine::TypeRegistry::Instance();
    // The strings are separate from the C++ names: renaming a member in code leaves its string
    // unchanged, so whatever looks it up by name goes on working.
    r.Register<AITransitions>("AITransitions")
        .Base<Engine::Behaviour>()
        .Field("temperament", &AITransitions::temperament)
        .Field("civil", &AITransitions::civil);
    r.Register<FreeWalkAIModule>("FreeWalkAIModule").Base<Engine::Behaviour>();
    r.Register<FleeAIModule>("FleeAIModule").Base<Engine::Behaviour>().Field("clip", &FleeAIModule::clip);
    r.Register<BurningAIModule>("BurningAIModule").Base<Engine::Behaviour>();
    r.Register<FightAIModule>("FightAIModule").Base<Engine::Behaviour>();
    r.Register<ShotAIModule>("ShotAIModule")
        .Base<Engine::Behaviour>()
        .Field("shotInterval", &ShotAIModule::shotInterval)
        .Field("gunType", &ShotAIModule::gunType);
    r.Register<StreetVehicleAIModule>("StreetVehicleAIModule")
        .Base<Engine::Behaviour>()
        .Field("myVehicle", &StreetVehicleAIModule::myVehicle);
    // ResetStates is entered as a method, so it can be found by its name.
    r.Register<TaxiStopperAIModule>("TaxiStopperAIModule")
        .Base<Engine::Behaviour>()
        .Method("ResetStates", &TaxiStopperAIModule::ResetStates);
}

}  // namespace App::AI

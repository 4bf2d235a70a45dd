/*
 * Registers three service behaviours with the engine's type registry under string names.
 */
#include "game/ai/ServiceTypes.h"

#include "engine/core/TypeRegistry.h"
#include "engine/data/Fields.h"
#include "game/ai/AmbulanceAI.h"
#include "game/ai/FiretruckAI.h"
#include "game/ai/RescuerAIModule.h"
#include "game/vehicles/VehicleComponents.h"
#include "game/vehicles/sirene/SireneController.h"

namespace App::AI {

void RegisterServiceTypes() {
    auto& r = Engine::TypeRegistry::Instance();
    // The strings are written out apart from the C++ members, so renaming a member leaves its
    // registered name unchanged until the string is edited too.
    r.Register<AmbulanceAI>("AmbulanceAI").Base<Engine::Behaviour>().Field("sirene", &AmbulanceAI::sirene);
    r.Register<FiretruckAI>("FiretruckAI").Base<Engine::Behaviour>().Field("sirene", &FiretruckAI::sirene);
    r.Register<RescuerAIModule>("RescuerAIModule")
        .Base<Engine::Behaviour>()
        .Field("myVehicle", &RescuerAIModule::myVehicle)
        .Method("ResetStates", &RescuerAIModule::ResetStates);
}

}  // namespace App::AI

/*
 * Enters the street vehicle components into the engine's type registry, pairing each type, field
 * and method with a text name. One call does the whole job: the registry reference taken at the
 * start serves all the chains below, and each chain names the type's base before its fields and
 * methods. The compiler checks the member pointers but not the strings, so a mistyped string still
 * builds, while a lookup under the intended name would no longer match it.
 */
#include "game/vehicles/bicycle/StreetVehicleTypes.h"

#include "engine/core/TypeRegistry.h"
#include "engine/data/Fields.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavMeshObstacle.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/WheelCollider.h"
#include "game/core/Health.h"
#include "game/vehicles/VehicleComponents.h"
#include "game/vehicles/bicycle/AIBicycleController.h"
#include "game/vehicles/bicycle/AIGyroboardController.h"
#include "game/vehicles/bicycle/BicycleAnimator.h"
#include "game/vehicles/bicycle/PlayerBicycleController.h"
#include "game/vehicles/bicycle/PlayerGyroboardController.h"
#include "game/vehicles/bicycle/Spinner.h"
#include "game/vehicles/bicycle/StreetVehicleCrasher.h"
#include "game/vehicles/bicycle/StreetVehicleModesHelper.h"

namespace App::Vehicles::Bicycle {

void RegisterStreetVehicleTypes() {
    auto& r = Engine::TypeRegistry::Instance();
    // Besides its fields this type registers two methods, so SetEmptyStanding and SetFreeState
    // have text names as well as their C++ ones. Renaming either function means changing its
    // pointer here, but the string can stay as it is for whatever uses the name.
    r.Register<StreetVehicleModesHelper>("StreetVehicleModesHelper")
        .Base<Engine::Behaviour>()
        .Field("wheelHubs", &StreetVehicleModesHelper::wheelHubs)
        .Field("defaultColliders", &StreetVehicleModesHelper::defaultColliders)
        .Field("playerStateColliders", &StreetVehicleModesHelper::playerStateColliders)
        .Field("playerStateMass", &StreetVehicleModesHelper::playerStateMass)
        .Field("playerStateDrag", &StreetVehicleModesHelper::playerStateDrag)
        .Field("playerStateAngularDrag", &StreetVehicleModesHelper::playerStateAngularDrag)
        .Field("freeStateDrag", &StreetVehicleModesHelper::freeStateDrag)
        .Field("freeStateAngularDrag", &StreetVehicleModesHelper::freeStateAngularDrag)
        .Field("vehicleType", &StreetVehicleModesHelper::vehicleType)
        .Field("aIVehicleController", &StreetVehicleModesHelper::aIVehicleController)
        .Field("playerVehicleController", &StreetVehicleModesHelper::playerVehicleController)
        .Field("bicycleAnimator", &StreetVehicleModesHelper::bicycleAnimator)
        .Method("SetEmptyStanding", &StreetVehicleModesHelper::SetEmptyStanding)
        .Method("SetFreeState", &StreetVehicleModesHelper::SetFreeState);
    r.Register<StreetVehicleCrasher>("StreetVehicleCrasher")
        .Base<Engine::Behaviour>()
        .Field("streetVehicleModesHelper", &StreetVehicleCrasher::streetVehicleModesHelper)
        .Field("agent", &StreetVehicleCrasher::agent)
        .Field("health", &StreetVehicleCrasher::health);
    r.Register<Spinner>("Spinner").Base<Engine::Behaviour>().Field("rate", &Spinner::rate).Field("axis", &Spinner::axis);
    r.Register<BicycleAnimator>("BicycleAnimator")
        .Base<Engine::Behaviour>()
        .Field("wheelDiameter", &BicycleAnimator::wheelDiameter)
        .Field("pedalsRatio", &BicycleAnimator::pedalsRatio)
        .Field("frontWheel", &BicycleAnimator::frontWheel)
        .Field("backWheel", &BicycleAnimator::backWheel)
        .Field("pedals", &BicycleAnimator::pedals)
        .Field("handles", &BicycleAnimator::handles);
    // The strings repeat the members' spelling exactly, including breakTorque and
    // tresholdStopSpeed, so a lookup by text has to use those spellings too.
    r.Register<PlayerBicycleController>("PlayerBicycleController")
        .Base<Engine::Behaviour>()
        .Field("backWheel", &PlayerBicycleController::backWheel)
        .Field("frontWheel", &PlayerBicycleController::frontWheel)
        .Field("motorPower", &PlayerBicycleController::motorPower)
        .Field("breakTorque", &PlayerBicycleController::breakTorque)
        .Field("tresholdStopSpeed", &PlayerBicycleController::tresholdStopSpeed)
        .Field("maxBackSpeed", &PlayerBicycleController::maxBackSpeed)
        .Field("maxSteerAngle", &PlayerBicycleController::maxSteerAngle)
        .Field("animator", &PlayerBicycleController::animator);
    // motorPower is also a field name of PlayerBicycleController, but each string is bound to its
    // own class's member, so the two are separate values.
    r.Register<PlayerGyroboardController>("PlayerGyroboardController")
        .Base<Engine::Behaviour>()
        .Field("wheel", &PlayerGyroboardController::wheel)
        .Field("motorPower", &PlayerGyroboardController::motorPower)
        .Field("rotationSpeed", &PlayerGyroboardController::rotationSpeed);
    // Marked abstract because it serves as the shared base of the two AI controllers below and
    // holds agent and obstacle for both. It is registered ahead of them, so the base is already
    // known when they name it.
    r.Register<AIStreetVehicleController>("AIStreetVehicleController")
        .Base<Engine::Behaviour>()
        .Abstract()
        .Field("agent", &AIStreetVehicleController::agent)
        .Field("obstacle", &AIStreetVehicleController::obstacle);
    // The animator field is called bicycleAnimator here and in StreetVehicleModesHelper, but
    // animator in PlayerBicycleController; the names are not interchangeable between the types.
    r.Register<AIBicycleController>("AIBicycleController")
        .Base<AIStreetVehicleController>()
        .Field("bicycleAnimator", &AIBicycleController::bicycleAnimator);
    // Registers no fields of its own; agent and obstacle are listed on the base.
    r.Register<AIGyroboardController>("AIGyroboardController").Base<AIStreetVehicleController>();
}

}  // namespace App::Vehicles::Bicycle

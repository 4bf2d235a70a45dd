/*
 * Makes the motorbike components known to the type registry, tying each type and field name to its
 * C++ class and member. Each chain names a type, its base and then the members that can be reached
 * by name. What the components work out while running, such as the current gear or the stored
 * crash velocity, is left out of these lists.
 */
#include "game/vehicles/motorbike/MotorbikeTypes.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/TypeRegistry.h"
#include "engine/data/Fields.h"
#include "engine/physics/WheelCollider.h"
#include "game/vehicles/motorbike/AIBikeControl.h"
#include "game/vehicles/motorbike/MotorbikeAnimator.h"
#include "game/vehicles/motorbike/MotorbikeControl.h"
#include "game/vehicles/motorbike/MotorbikeCrasher.h"
#include "game/vehicles/motorbike/MotorbikeModesHelper.h"
#include "game/vehicles/motorbike/PlayerMotorbikeController.h"
#include "game/vehicles/traffic/AIVehicle.h"

namespace App::Vehicles::Motorbike {

// The strings are independent of the C++ identifiers: a member can be renamed here without
// changing the name it is registered under, while editing a string changes the name by which the
// registry knows it. A new tuning value needs its own Field entry to be reachable by name.
void RegisterMotorbikeTypes() {
    auto& r = Engine::TypeRegistry::Instance();
    // The list ends with the animator reference; the gearbox state, the body and the input values
    // of the last step are not registered.
    r.Register<MotorbikeControl>("MotorbikeControl")
        .Base<Engine::Behaviour>()
        .Field("backWheel", &MotorbikeControl::backWheel)
        .Field("frontWheel", &MotorbikeControl::frontWheel)
        .Field("motorPower", &MotorbikeControl::motorPower)
        .Field("breakTorque", &MotorbikeControl::breakTorque)
        .Field("tresholdStopSpeed", &MotorbikeControl::tresholdStopSpeed)
        .Field("maxBackSpeed", &MotorbikeControl::maxBackSpeed)
        .Field("minSteerAngle", &MotorbikeControl::minSteerAngle)
        .Field("maxSteerAngle", &MotorbikeControl::maxSteerAngle)
        .Field("startLimitSteerSpeed", &MotorbikeControl::startLimitSteerSpeed)
        .Field("maxSteerLimitSpeed", &MotorbikeControl::maxSteerLimitSpeed)
        .Field("maxFrontTiltAngle", &MotorbikeControl::maxFrontTiltAngle)
        .Field("frontTiltForce", &MotorbikeControl::frontTiltForce)
        .Field("m_Topspeed", &MotorbikeControl::m_Topspeed)
        .Field("maxTorqueSpeed", &MotorbikeControl::maxTorqueSpeed)
        .Field("NoOfGears", &MotorbikeControl::NoOfGears)
        .Field("m_RevRangeBoundary", &MotorbikeControl::m_RevRangeBoundary)
        .Field("animator", &MotorbikeControl::animator);
    r.Register<MotorbikeAnimator>("MotorbikeAnimator")
        .Base<Engine::Behaviour>()
        .Field("tiltObject", &MotorbikeAnimator::tiltObject)
        .Field("maxTiltAngle", &MotorbikeAnimator::maxTiltAngle)
        .Field("tiltCoeff", &MotorbikeAnimator::tiltCoeff)
        .Field("tiltSpeed", &MotorbikeAnimator::tiltSpeed)
        .Field("backWheelCollider", &MotorbikeAnimator::backWheelCollider)
        .Field("frontWheelCollider", &MotorbikeAnimator::frontWheelCollider)
        .Field("frontWheel", &MotorbikeAnimator::frontWheel)
        .Field("backWheel", &MotorbikeAnimator::backWheel)
        .Field("handles", &MotorbikeAnimator::handles)
        .Field("frontWheelContainer", &MotorbikeAnimator::frontWheelContainer)
        .Field("frontWheelHelper", &MotorbikeAnimator::frontWheelHelper)
        .Field("backWheelSuspension", &MotorbikeAnimator::backWheelSuspension);
    // Only the two limits are registered, because the crasher looks up its body and vehicle
    // components itself in Awake.
    r.Register<MotorbikeCrasher>("MotorbikeCrasher")
        .Base<Engine::Behaviour>()
        .Field("commonCrashImpulse", &MotorbikeCrasher::commonCrashImpulse)
        .Field("vehicleCrashImpulse", &MotorbikeCrasher::vehicleCrashImpulse);
    // Both references may stay unset: Awake searches only for those that are still empty, so an
    // assigned one wins.
    r.Register<PlayerMotorbikeController>("PlayerMotorbikeController")
        .Base<Engine::Behaviour>()
        .Field("motorbikeControl", &PlayerMotorbikeController::motorbikeControl)
        .Field("ai", &PlayerMotorbikeController::ai);
    // SetPlayerMode is registered as a method, so it can be reached by name like the fields; Mode
    // itself is not registered.
    r.Register<MotorbikeModesHelper>("MotorbikeModesHelper")
        .Base<Engine::Behaviour>()
        .Field("playerMotorbikeController", &MotorbikeModesHelper::playerMotorbikeController)
        .Method("SetPlayerMode", &MotorbikeModesHelper::SetPlayerMode);
    // This class lives in the nested Bike namespace but is registered under its bare name, so that
    // name has to stay unique among the registered types.
    r.Register<Bike::AIBikeControl>("AIBikeControl")
        .Base<Engine::Behaviour>()
        .Field("steerCoeff", &Bike::AIBikeControl::steerCoeff)
        .Field("maxSpeed", &Bike::AIBikeControl::maxSpeed)
        .Field("frameInterval", &Bike::AIBikeControl::frameInterval)
        .Field("carAudio", &Bike::AIBikeControl::carAudio);
}

}  // namespace App::Vehicles::Motorbike

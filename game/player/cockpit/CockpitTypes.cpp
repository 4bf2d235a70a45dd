/*
 * Makes the cockpit components known to the type registry under string names, each with its base
 * type and the fields reachable by name. The strings are separate from the C++ identifiers, so
 * renaming a member leaves its registered name as it was.
 */
#include "game/player/cockpit/CockpitTypes.h"

#include "engine/core/TypeRegistry.h"
#include "engine/data/Fields.h"
#include "game/player/cockpit/AccelerationJoystick.h"
#include "game/player/cockpit/CameraPositionRotator.h"
#include "game/player/cockpit/PlayerControlDeactivator.h"
#include "game/core/Health.h"
#include "game/player/cockpit/TiltController.h"
#include "game/vehicles/helicopter/HelicopterController.h"

namespace App::Player {

void RegisterCockpitTypes() {
    auto& r = Engine::TypeRegistry::Instance();
    // OnEnable sets verticalAxis to 0, so a value given through this field before enabling does
    // not last.
    r.Register<AccelerationJoystick>("AccelerationJoystick")
        .Base<Engine::Behaviour>()
        .Field("maxVerticalDeviceAngle", &AccelerationJoystick::maxVerticalDeviceAngle)
        .Field("verticalAxis", &AccelerationJoystick::verticalAxis);
    // The lever reference is not among the fields, because TiltController fetches it from
    // ServiceLocator in Awake.
    r.Register<TiltController>("TiltController")
        .Base<Engine::Behaviour>()
        .Field("maxHorizontalAngle", &TiltController::maxHorizontalAngle)
        .Field("maxVerticalAngle", &TiltController::maxVerticalAngle)
        .Field("verticalAngleOffset", &TiltController::verticalAngleOffset)
        .Field("speed", &TiltController::speed);
    // Two angle names match those of TiltController but have their own defaults, 28 and 0 here
    // against 20 and 10 there.
    r.Register<CameraPositionRotator>("CameraPositionRotator")
        .Base<Engine::Behaviour>()
        .Field("maxVerticalAngle", &CameraPositionRotator::maxVerticalAngle)
        .Field("speed", &CameraPositionRotator::speed)
        .Field("verticalAngleOffset", &CameraPositionRotator::verticalAngleOffset)
        .Field("supportYRotation", &CameraPositionRotator::supportYRotation);
    // The scene's own control switch already answers to "PlayerControlDeactivator".
    r.Register<PlayerControlDeactivator>("HelicopterControlDeactivator")
        .Base<Engine::Behaviour>()
        .Field("controller", &PlayerControlDeactivator::controller)
        .Field("tiltController", &PlayerControlDeactivator::tiltController)
        .Field("health", &PlayerControlDeactivator::health);
}

}  // namespace App::Player

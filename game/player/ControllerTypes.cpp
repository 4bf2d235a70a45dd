/*
 * Makes the player's controllers, sensors and helpers known to the type registry under string
 * names, each with Engine::Behaviour as its base. PlayerController alone lists fields here, and
 * PlayerReport alone sets an order.
 */
#include "game/player/ControllerTypes.h"

#include "engine/core/TypeRegistry.h"
#include "engine/data/Fields.h"
#include "game/player/ClimbController.h"
#include "game/player/FightController.h"
#include "game/player/FlyController.h"
#include "game/player/PlayerControlDeactivator.h"
#include "game/player/PlayerController.h"
#include "game/player/PlayerNavigator.h"
#include "game/player/PlayerReport.h"
#include "game/player/RopeController.h"
#include "game/player/VehicleHandleSensor.h"
#include "game/player/VehicleSensor.h"
#include "game/weapons/GrenadeThrowController.h"

namespace App::Player {

void RegisterControllerTypes() {
    auto& r = Engine::TypeRegistry::Instance();
    // The strings are separate from the C++ names: renaming a member in the class does not rename
    // the field the registry knows.
    r.Register<PlayerController>("PlayerController")
        .Base<Engine::Behaviour>()
        .Field("kickEnabled", &PlayerController::kickEnabled)
        .Field("controlled", &PlayerController::controlled);
    r.Register<PlayerNavigator>("PlayerNavigator").Base<Engine::Behaviour>();
    r.Register<VehicleHandleSensor>("VehicleHandleSensor").Base<Engine::Behaviour>();
    r.Register<VehicleSensor>("VehicleSensor").Base<Engine::Behaviour>();
    // The name is registered without its Util namespace, as the grenade controller's is without
    // Weapons, so bare names have to stay distinct.
    r.Register<Util::PlayerControlDeactivator>("PlayerControlDeactivator").Base<Engine::Behaviour>();
    // Its step starts before every other behaviour of the step moves the body.
    r.Register<PlayerReport>("PlayerReport").Base<Engine::Behaviour>().Order(-2000);
    // No fields are listed, so tuning values such as punchDamage are not exposed by this
    // registration.
    r.Register<FightController>("FightController").Base<Engine::Behaviour>();
    r.Register<ClimbController>("ClimbController").Base<Engine::Behaviour>();
    r.Register<FlyController>("FlyController").Base<Engine::Behaviour>();
    // What the controller requires of the character before those features register their own data.
    r.Register<RopeController>("RopeController").Base<Engine::Behaviour>();
    r.Register<Weapons::GrenadeThrowController>("GrenadeThrowController").Base<Engine::Behaviour>();
}

}  // namespace App::Player

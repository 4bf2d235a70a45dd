/*
 * Describes the vehicle components to the engine's type registry: each type's name, its base, its
 * place in the frame order where one is given, and the fields and methods reachable by name.
 * Everything happens in one function, which starts with the abstract driver, goes on to the
 * concrete drivers, the vehicle hub and the car's components, and ends by handing over to the fire
 * truck's own registration. A field or method added to one of these classes stays unknown to the
 * registry until it gets a line here.
 */
#include "game/vehicles/VehicleTypes.h"

#include "engine/core/TypeRegistry.h"
#include "engine/data/Fields.h"
#include "engine/physics/CarController.h"
#include "engine/physics/Collider.h"
#include "game/vehicles/AbstractVehicleDriver.h"
#include "game/vehicles/BicycleDriver.h"
#include "game/vehicles/BikeDriver.h"
#include "game/vehicles/CarDriver.h"
#include "game/vehicles/CrewOnStart.h"
#include "game/vehicles/DoorReservator.h"
#include "game/vehicles/GyroboardDriver.h"
#include "game/vehicles/HelicopterDriver.h"
#include "game/vehicles/StreetVehicleDriver.h"
#include "game/vehicles/VehicleComponents.h"
#include "game/vehicles/bicycle/AIBicycleController.h"
#include "game/vehicles/bicycle/AIGyroboardController.h"
#include "game/vehicles/bicycle/StreetVehicleModesHelper.h"
#include "game/vehicles/car/CarSounds.h"
#include "game/vehicles/car/CarStopper.h"
#include "game/vehicles/car/GameControl.h"
#include "game/vehicles/car/PlayerCarControl.h"
#include "game/vehicles/firetruck/FiretruckTypes.h"
#include "game/vehicles/traffic/AIVehicle.h"

namespace App::Vehicles {

void RegisterVehicleTypes() {
    // The registry is one shared instance, taken by reference so that the registrations below land
    // in it and not in a copy.
    auto& r = Engine::TypeRegistry::Instance();
    r.Register<AbstractVehicleDriver>("AbstractVehicleDriver")
        .Base<Engine::Behaviour>()
        .Abstract()
        .Field("isPlayer", &AbstractVehicleDriver::isPlayer)
        .Method("OnThrowOutDriver", &AbstractVehicleDriver::OnThrowOutDriver)
        .Method("ResetStates", &AbstractVehicleDriver::ResetStates);
    // After the player's controller in a frame, so that a vehicle button pressed in the frame starts the
    // driver's sequence in the same frame.
    r.Register<CarDriver>("CarDriver")
        .Base<AbstractVehicleDriver>()
        .Order(10)
        .Method("OnOpenDoor", &CarDriver::OnOpenDoor)
        .Method("OnCloseDoor", &CarDriver::OnCloseDoor);
    // The order is given on each concrete driver, not on the abstract base. A new kind of driver
    // needs its own Order(10) to keep the same place after the player's controller.
    r.Register<BikeDriver>("BikeDriver")
        .Base<AbstractVehicleDriver>()
        .Order(10)
        .Method("OnGetOffBike", &BikeDriver::OnGetOffBike);
    // Marked abstract because its pure virtual methods, such as GetOnState and PlaceLimbs, leave
    // it impossible to create. It is registered so that the bicycle and gyroboard drivers can name
    // it as their base, and it comes before both.
    r.Register<StreetVehicleDriver>("StreetVehicleDriver").Base<AbstractVehicleDriver>().Abstract();
    // Neither street driver lists fields or methods of its own; isPlayer and the two named methods
    // are declared on AbstractVehicleDriver, two levels up.
    r.Register<BicycleDriver>("BicycleDriver").Base<StreetVehicleDriver>().Order(10);
    r.Register<GyroboardDriver>("GyroboardDriver").Base<StreetVehicleDriver>().Order(10);
    r.Register<HelicopterDriver>("HelicopterDriver").Base<AbstractVehicleDriver>().Order(10);

    // The registered name can differ from the member: "vehicleType" stands for type, so renaming a
    // member must not change its string. If type is not given it stays Car, and
    // KickOffCurrentDriver then looks for a CarDriver on the rider. Left empty, doorReservator,
    // aiVehicle, door, handleTrigger and sitPoint are searched for by Reset; the other references
    // have no such fallback there. The passenger has no entry, unlike the driver, and neither has
    // the cached following vehicle.
    r.Register<VehicleComponents>("VehicleComponents")
        .Base<Engine::Behaviour>()
        .Field("vehicleType", &VehicleComponents::type)
        .Field("handleTrigger", &VehicleComponents::handleTrigger)
        .Field("rightHandleTrigger", &VehicleComponents::rightHandleTrigger)
        .Field("passengerHandleTrigger", &VehicleComponents::passengerHandleTrigger)
        .Field("door", &VehicleComponents::door)
        .Field("passengerDoor", &VehicleComponents::passengerDoor)
        .Field("sitPoint", &VehicleComponents::sitPoint)
        .Field("passengerSitPoint", &VehicleComponents::passengerSitPoint)
        .Field("driver", &VehicleComponents::driver)
        .Field("driverCollider", &VehicleComponents::driverCollider)
        .Field("doorReservator", &VehicleComponents::doorReservator)
        .Field("passengerDoorReservator", &VehicleComponents::passengerDoorReservator)
        .Field("aiVehicle", &VehicleComponents::aiVehicle)
        .Field("ambulanceAI", &VehicleComponents::ambulanceAI)
        .Field("policeCarAI", &VehicleComponents::policeCarAI)
        .Field("playerFiretruckControl", &VehicleComponents::playerFiretruckControl)
        .Field("carSounds", &VehicleComponents::carSounds)
        .Field("motorbikeModesHelper", &VehicleComponents::motorbikeModesHelper)
        .Field("cameraTarget", &VehicleComponents::cameraTarget)
        .Field("helicopterManager", &VehicleComponents::helicopterManager)
        .Field("leftHandle", &VehicleComponents::leftHandle)
        .Field("rightHandle", &VehicleComponents::rightHandle)
        .Field("leftPedal", &VehicleComponents::leftPedal)
        .Field("rightPedal", &VehicleComponents::rightPedal)
        .Field("aIBicycleController", &VehicleComponents::aIBicycleController)
        .Field("streetVehicleModesHelper", &VehicleComponents::streetVehicleModesHelper)
        .Field("aiGyroboardController", &VehicleComponents::aiGyroboardController)
        .Field("sittingBlend", &VehicleComponents::sittingBlend)
        .Field("deathSoundClips", &VehicleComponents::deathSoundClips)
        .Field("cameraViewSetting", &VehicleComponents::cameraViewSetting);
    // Registered by name and base alone, so the registry offers none of its members.
    r.Register<DoorReservator>("DoorReservator").Base<Engine::Behaviour>();
    // Both entries concern the driver; other members of the class, if it gains some, need their
    // own line to be reachable by name.
    r.Register<CrewOnStart>("CrewOnStart")
        .Base<Engine::Behaviour>()
        .Field("driverTemplate", &CrewOnStart::driverTemplate)
        .Field("driverName", &CrewOnStart::driverName);

    // Five separate entries, one per sound, so each can be set or left out independently of the
    // others.
    r.Register<CarSounds>("CarSounds")
        .Base<Engine::Behaviour>()
        .Field("idleEngine", &CarSounds::idleEngine)
        .Field("crash", &CarSounds::crash)
        .Field("horn", &CarSounds::horn)
        .Field("openDoor", &CarSounds::openDoor)
        .Field("closeDoor", &CarSounds::closeDoor);
    r.Register<CarStopper>("CarStopper").Base<Engine::Behaviour>();
    // Holds two entries, the car controller and the ai, each under the same name as its member.
    r.Register<PlayerCarControl>("PlayerCarControl")
        .Base<Engine::Behaviour>()
        .Field("carController", &PlayerCarControl::carController)
        .Field("ai", &PlayerCarControl::ai);
    // Registers the control mode and four separate amounts, forward, back, left and right,
    // together with the three methods that can be looked up by name. The method strings equal the
    // C++ names, so renaming a method here means deciding whether its string may change too.
    r.Register<GameControl>("GameControl")
        .Base<Engine::Behaviour>()
        .Field("controlMode", &GameControl::controlMode)
        .Field("forwardAmount", &GameControl::forwardAmount)
        .Field("backAmount", &GameControl::backAmount)
        .Field("steerLeftAmount", &GameControl::steerLeftAmount)
        .Field("steerRightAmount", &GameControl::steerRightAmount)
        .Method("VehicleAccelForward", &GameControl::VehicleAccelForward)
        .Method("VehicleAccelBack", &GameControl::VehicleAccelBack)
        .Method("VehicleSteer", &GameControl::VehicleSteer);
    // Called from here, so whoever calls RegisterVehicleTypes needs no separate call for the fire
    // truck's types.
    RegisterFiretruckTypes();
}

}  // namespace App::Vehicles

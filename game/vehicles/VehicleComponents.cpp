/*
 * Answers questions about a vehicle's occupants and speed from the references kept on its root.
 * Awake fills gaps in those references first; throwing someone out then goes from the stored
 * occupant to the matching driver component on that person, which does the actual work.
 */
#include "game/vehicles/VehicleComponents.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "game/vehicles/BicycleDriver.h"
#include "game/vehicles/BikeDriver.h"
#include "game/vehicles/CarDriver.h"
#include "game/vehicles/DoorReservator.h"
#include "game/vehicles/GyroboardDriver.h"
#include "game/vehicles/HelicopterDriver.h"
#include "game/vehicles/IFollowingVehicle.h"
#include "game/vehicles/bicycle/AIBicycleController.h"
#include "game/vehicles/bicycle/AIGyroboardController.h"
#include "game/vehicles/traffic/AIVehicle.h"

namespace App::Vehicles {

namespace {
// The type selects which of the person's driver components is asked for, so a wrong type finds the
// wrong component or none. Helicopter has no case of its own and shares the default.
AbstractVehicleDriver* DriverOfKind(Engine::GameObject& person, VehicleType type) {
    switch (type) {
        case VehicleType::Car: return person.GetComponent<CarDriver>();
        case VehicleType::Bike: return person.GetComponent<BikeDriver>();
        case VehicleType::Bicycle: return person.GetComponent<BicycleDriver>();
        case VehicleType::Gyroboard: return person.GetComponent<GyroboardDriver>();
        default: return person.GetComponent<HelicopterDriver>();
    }
}

// A reference that is already set wins over the search, and a name that is not found leaves the
// field empty.
void FillFromDescendant(Engine::Ref<Engine::Transform>& field, Engine::Transform& root, const char* name) {
    if (field) return;
    if (Engine::Transform* found = root.FindDeep(name)) field.Reset(found);
}
}  // namespace

void VehicleComponents::Awake() { Reset(); }

void VehicleComponents::Reset() {
    if (!doorReservator) doorReservator.Reset(GetComponent<DoorReservator>());
    if (!aiVehicle) aiVehicle.Reset(GetComponent<AIVehicle>());
    FillFromDescendant(door, GetTransform(), "LeftDoor");
    FillFromDescendant(handleTrigger, GetTransform(), "Handle Trigger");
    FillFromDescendant(sitPoint, GetTransform(), "Sit Point");
}

Engine::GameObject* VehicleComponents::GetPersonByCollider(const Engine::Collider* collider) const {
    if (!collider || collider != driverCollider.Get()) return nullptr;
    Engine::Transform* person = driver.Get();
    return person ? &person->GetGameObject() : nullptr;
}

// A null result has two meanings: nobody drives, or the person lacks the driver component for this
// type. The driver field is not cleared here.
AbstractVehicleDriver* VehicleComponents::KickOffCurrentDriver(bool relocateCharacter, bool byPlayer) {
    Engine::Transform* person = driver.Get();
    if (!person) return nullptr;
    AbstractVehicleDriver* component = DriverOfKind(person->GetGameObject(), type);
    if (component) component->HandleKickOutOffVehicle(relocateCharacter, byPlayer);
    return component;
}

AbstractVehicleDriver* VehicleComponents::KickOffPassenger(bool relocateCharacter) {
    Engine::Transform* person = passenger.Get();
    if (!person) return nullptr;
    AbstractVehicleDriver* component = person->GetGameObject().GetComponent<CarDriver>();
    if (component) component->HandleKickOutOffVehicle(relocateCharacter);
    return component;
}

float VehicleComponents::SpeedKmh() const {
    const Engine::Rigidbody* body = GetComponent<Engine::Rigidbody>();
    // Metres per second times 3.6: 1.1 m/s gives 3.96 km/h and passes OpenableVelocity, 1.2 m/s
    // gives 4.32 and does not. A vehicle without a body reads 0 and so passes too.
    return body ? body->Speed() * 3.6f : 0.0f;
}

bool VehicleComponents::OpenableVelocity() const { return SpeedKmh() < OpenableSpeedKmh; }

IFollowingVehicle* VehicleComponents::GetFollowingVehicle() {
    // The lookup happens once and even an empty result is kept, so the type and the controllers
    // must be set before the first call.
    if (!followingVehicleLooked) {
        followingVehicleLooked = true;
        if (type == VehicleType::Gyroboard) followingVehicle.Reset(aiGyroboardController.Get());
        else if (type == VehicleType::Bicycle) followingVehicle.Reset(aIBicycleController.Get());
    }
    // The field holds a plain Behaviour, so the interface is reached by a checked cast, which
    // gives nullptr for an empty reference.
    return dynamic_cast<IFollowingVehicle*>(followingVehicle.Get());
}

}  // namespace App::Vehicles

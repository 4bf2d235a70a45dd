#pragma once
// The hub on a vehicle's root that names its parts and occupants: doors and their handle triggers, seats, the
// current driver and passenger, the door reservators, the traffic brain and the sounds. Drivers find the vehicle
// through a handle trigger and read everything else from here.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "game/vehicles/CameraViewSetting.h"
#include "game/vehicles/VehicleType.h"

namespace Engine {
class Collider;
class GameObject;
}  // namespace Engine

namespace App::Vehicles {

class AbstractVehicleDriver;
class AIVehicle;
class CarSounds;
class DoorReservator;
class IFollowingVehicle;
namespace Bicycle {
class AIBicycleController;
class AIGyroboardController;
class StreetVehicleModesHelper;
}  // namespace Bicycle

class VehicleComponents : public Engine::Behaviour {
public:
    // Below this speed (km/h) a door may be opened from outside.
    static constexpr float OpenableSpeedKmh = 4.0f;

    VehicleType type = VehicleType::Car;
    Engine::Ref<Engine::Transform> handleTrigger;
    Engine::Ref<Engine::Transform> rightHandleTrigger;
    Engine::Ref<Engine::Transform> passengerHandleTrigger;
    Engine::Ref<Engine::Transform> door;
    Engine::Ref<Engine::Transform> passengerDoor;
    Engine::Ref<Engine::Transform> sitPoint;
    Engine::Ref<Engine::Transform> passengerSitPoint;
    Engine::Ref<Engine::Transform> driver;
    Engine::Ref<Engine::Transform> passenger;
    Engine::Ref<Engine::Collider> driverCollider;
    Engine::Ref<DoorReservator> doorReservator;
    Engine::Ref<DoorReservator> passengerDoorReservator;
    Engine::Ref<AIVehicle> aiVehicle;
    // Service-vehicle behaviours, when present (they come with the service vehicles).
    Engine::Ref<Engine::Behaviour> ambulanceAI;
    Engine::Ref<Engine::Behaviour> policeCarAI;
    Engine::Ref<Engine::Behaviour> playerFiretruckControl;
    Engine::Ref<CarSounds> carSounds;
    Engine::Ref<Engine::Behaviour> motorbikeModesHelper;
    // The point the vehicle camera glides to instead of chasing (and the helicopter camera follows).
    Engine::Ref<Engine::Transform> cameraTarget;
    Engine::Ref<Engine::Behaviour> helicopterManager;
    Engine::Ref<Engine::Transform> leftHandle;
    Engine::Ref<Engine::Transform> rightHandle;
    Engine::Ref<Engine::Transform> leftPedal;
    Engine::Ref<Engine::Transform> rightPedal;
    Engine::Ref<Bicycle::AIBicycleController> aIBicycleController;
    Engine::Ref<Bicycle::StreetVehicleModesHelper> streetVehicleModesHelper;
    Engine::Ref<Bicycle::AIGyroboardController> aiGyroboardController;
    float sittingBlend = 0.0f;
    std::vector<std::string> deathSoundClips;
    CameraViewSetting cameraViewSetting;

    // The driver's object when `collider` stands for the driver's body and someone drives; otherwise nullptr.
    Engine::GameObject* GetPersonByCollider(const Engine::Collider* collider) const;
    // Throws the current driver out (its driver component of this vehicle's kind is told) and returns that
    // component; nullptr when nobody drives. `byPlayer`: the player threw it out, which its victim may hold
    // against the player.
    AbstractVehicleDriver* KickOffCurrentDriver(bool relocateCharacter, bool byPlayer = false);
    // The same for the passenger, who always sits through a car driver.
    AbstractVehicleDriver* KickOffPassenger(bool relocateCharacter);
    // Slow enough (under 4 km/h) for a door to be opened from outside.
    bool OpenableVelocity() const;
    // Speed of the vehicle's body in km/h (0 without a body).
    float SpeedKmh() const;
    // The bicycle or gyroboard rider that may follow the player; nullptr for other kinds.
    IFollowingVehicle* GetFollowingVehicle();
    // Fills the references the designer left empty: the door reservator and the traffic brain from the
    // vehicle's own components, the door, driver's handle trigger and seat from the first descendants named
    // "LeftDoor", "Handle Trigger" and "Sit Point".
    void Reset();

    void Awake() override;

private:
    Engine::Ref<Engine::Behaviour> followingVehicle;
    bool followingVehicleLooked = false;
};

}  // namespace App::Vehicles

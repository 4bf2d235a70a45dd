#pragma once
// Hand-to-hand fight with the player: run at the player, and once the player stands in the attack zone, stop,
// face the player and punch. A player seated on a vehicle is pulled out instead: the fighter runs to the
// vehicle's door handle and, standing at it while the vehicle is slow enough to open, waits OpenDoorsDelay
// (OpenDoorsDelayTwoWheels at a bicycle or gyroboard) and gets on only to throw the player out.
#include "engine/core/Ref.h"
#include "game/ai/AbstractAIScript.h"
#include "game/core/DurationTimer.h"

namespace Engine {
class GameObject;
class NavMeshAgent;
}  // namespace Engine

namespace App {
class AttackZone;
}
namespace App::Player {
class FightController;
class VehicleHandleSensor;
}  // namespace App::Player
namespace App::Vehicles {
class AbstractVehicleDriver;
class BicycleDriver;
class BikeDriver;
class CarDriver;
class GyroboardDriver;
class VehicleComponents;
}  // namespace App::Vehicles

namespace App::AI {

class NavmeshWalker;

class FightAIModule : public AbstractAIScript {
public:
    static constexpr float OpenDoorsDelay = 0.8f;
    static constexpr float OpenDoorsDelayTwoWheels = 0.4f;

    Engine::Ref<Engine::NavMeshAgent> agent;
    Engine::Ref<Player::FightController> fightController;
    Engine::Ref<Vehicles::CarDriver> carDriver;
    Engine::Ref<Vehicles::BikeDriver> bikeDriver;
    Engine::Ref<Vehicles::BicycleDriver> bicycleDriver;
    Engine::Ref<Vehicles::GyroboardDriver> gyroboardDriver;
    Engine::Ref<AttackZone> attackZone;
    Engine::Ref<Player::VehicleHandleSensor> vehicleHandleSensor;
    Engine::Ref<NavmeshWalker> walker;
    DurationTimer openDoorsTimer;

    // The current player character and its drivers, looked up at each use: the character may be exchanged.
    Engine::GameObject* PlayerObject() const;

    void Awake() override;
    void OnEnable() override;
    void Update() override;
    void OnDisable() override;

private:
    // The fighter's driver of the kind the player sits on, with the player's driver of that kind.
    struct DriverPair {
        Vehicles::AbstractVehicleDriver* own = nullptr;
        Vehicles::AbstractVehicleDriver* player = nullptr;
        bool twoWheels = false;
    };
    DriverPair SeatedPlayerPair(Engine::GameObject& player) const;
    void PullOut(const DriverPair& pair);
    // The fighter stands at the handle it was sent to and the vehicle is slow enough to open from outside.
    static bool AtOpenableDoor(const Vehicles::AbstractVehicleDriver& own, const Vehicles::VehicleComponents& vehicle);
    void FightOnFoot(Engine::GameObject& player);

    bool keptApart = true;
};

}  // namespace App::AI

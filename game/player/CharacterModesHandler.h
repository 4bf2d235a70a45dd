#pragma once
// The single place that says what a character is busy with: the mode is computed on demand from the action
// controllers and the vehicle drivers, in a fixed priority (vehicles first, then the hands, then the powers),
// so it can never disagree with them. It can also stop everything at once.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/player/CharacterMode.h"

namespace App::Vehicles {
class BikeDriver;
class CarDriver;
class BicycleDriver;
class GyroboardDriver;
class HelicopterDriver;
}  // namespace App::Vehicles
namespace App::Weapons {
class ShotController;
class GrenadeThrowController;
}  // namespace App::Weapons

namespace App::Player {

class PlayerController;
class PlayerAnimatorHandler;
class FightController;
class ClimbController;
class RopeController;
class FlyController;

class CharacterModesHandler : public Engine::Behaviour {
public:
    // Pedestrians have no player controller; the powers and the helicopter are optional.
    Engine::Ref<PlayerController> playerController;
    Engine::Ref<PlayerAnimatorHandler> animatorHandler;
    Engine::Ref<Vehicles::BikeDriver> bikeDriver;
    Engine::Ref<Vehicles::CarDriver> carDriver;
    Engine::Ref<Vehicles::BicycleDriver> bicycleDriver;
    Engine::Ref<Vehicles::GyroboardDriver> gyroboardDriver;
    Engine::Ref<Vehicles::HelicopterDriver> helicopterDriver;
    Engine::Ref<FightController> fightController;
    Engine::Ref<Weapons::ShotController> shotController;
    Engine::Ref<Weapons::GrenadeThrowController> grenadeThrowController;
    Engine::Ref<ClimbController> climbController;
    Engine::Ref<RopeController> ropeController;
    Engine::Ref<FlyController> flyController;

    CharacterMode GetRunningMode() const;
    // Stops whatever runs, vehicles first (the clothes shop wants the character bare-handed on foot).
    void TryStopAll();

    void Awake() override;
};

}  // namespace App::Player

#pragma once
// Turns the player's input into actions, once per frame and once per physics step, in a fixed order: vehicles,
// fighting, throwing, climbing, the rope and flight in the frame; the stick to the locomotion in the step. Which
// actions exclude each other is not decided here but by the character's current mode.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/player/CharacterMode.h"

namespace Engine {
class Input;
class Transform;
}  // namespace Engine

namespace App {
class Health;
}
namespace App::Vehicles {
class BikeDriver;
class CarDriver;
class BicycleDriver;
class GyroboardDriver;
class HelicopterDriver;
class AbstractVehicleDriver;
}  // namespace App::Vehicles
namespace App::Weapons {
class ShotController;
class GrenadeThrowController;
class WeaponInventory;
}  // namespace App::Weapons

namespace App::Player {

class CharacterControl;
class CharacterModesHandler;
class ClimbController;
class FightController;
class FlyController;
class PlayerAnimatorHandler;
class PlayerNavigator;
class RagdollHelper;
class RopeController;

class PlayerController : public Engine::Behaviour {
public:
    static constexpr float ClimbStickThreshold = 0.7f;
    // The binding context of flight: where a touch screen shows the flying panel, a keyboard's Space rises
    // instead of jumping (assets/data/input_bindings.json).
    static constexpr const char* FlyingControls = "Flying";
    // The binding context of driving: Space and the pad's A press the brake pedal instead of jumping.
    static constexpr const char* DrivingControls = "Driving";
    // The binding context of the helicopter's cockpit: the sticks fly, turn and tilt the speed lever.
    static constexpr const char* CockpitControls = "Helicopter";

    bool kickEnabled = true;
    CharacterMode runningMode = CharacterMode::Default;
    bool controlled = true;

    Engine::Ref<CharacterControl> characterController;
    Engine::Ref<CharacterModesHandler> characterModesHandler;
    Engine::Ref<Health> health;
    Engine::Ref<PlayerNavigator> playerNavigator;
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
    Engine::Ref<Weapons::WeaponInventory> weaponInvetory;
    Engine::Ref<RagdollHelper> ragdollHelper;
    Engine::Ref<Engine::Transform> cameraTransform;
    Engine::Vec3 cameraForward{0.0f};
    Engine::Vec3 move{0.0f};
    bool jump = false;
    bool crouch = false;

    bool TryRunVehicle(bool useTargetTrigger);
    void BeforeVehicleControllerStart();
    void OnReachTargetHandle();
    void OnRaggdolled(bool ragdolled);

    // The effective control flag: controlled, alive, and not lying in or getting up from the ragdoll.
    bool Controlled();

    void Awake() override;
    void Update() override;
    void FixedUpdate() override;
    void OnDestroy() override;

private:
    CharacterMode ReadMode();
    bool RagdollBusy() const;
    // Stick input as a world-space direction along the camera's flattened forward and its right.
    Engine::Vec3 WorldMove(float horizontal, float vertical);
    Engine::Input& GetInput() const;
    void StopFight();
    void StopShot();
    void StopClimb();

    struct DriverSubscription {
        Engine::Ref<Vehicles::AbstractVehicleDriver> driver;
        int token = 0;
    };
    DriverSubscription driverSubscriptions[5];
    Engine::Ref<PlayerAnimatorHandler> animatorHandler;
    int navigatorToken = 0;
    int ragdollToken = 0;
};

}  // namespace App::Player

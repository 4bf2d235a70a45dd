#pragma once
// A pedestrian who owns a bicycle or a gyroboard rides it through the streets. Thrown off, it walks back to the
// vehicle once neither it nor the vehicle has been hit for RecoverTime seconds, stands the vehicle up, waits a
// moment and gets on again. A rider whose vehicle is hit gets off and marks itself shot at, so that the arbiter's
// flight or attack takes over; an officer riding while the player is wanted and in sight chases the player and
// gets off the same way once within CatchDistance. Without its vehicle (destroyed or taken out of play) the
// module switches itself off and tells the arbiter, which sends the pedestrian wandering.
#include <memory>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "game/ai/AbstractAIScript.h"
#include "game/core/DurationTimer.h"
#include "game/vehicles/VehicleType.h"

namespace Engine {
class NavMeshAgent;
class Rigidbody;
class Transform;
}  // namespace Engine
namespace App {
class Health;
}
namespace App::Player {
class PlayerAnimatorHandler;
class PlayerModel;
class RagdollHelper;
}  // namespace App::Player
namespace App::Vehicles {
class AbstractVehicleDriver;
class BicycleDriver;
class GyroboardDriver;
class VehicleComponents;
}  // namespace App::Vehicles

namespace App::AI {

class AIScanner;
class AITransitions;
class CrimeManager;
class NavmeshWalker;

class StreetVehicleAIModule : public AbstractAIScript {
public:
    // A chasing officer gets off this close to the player (m).
    static constexpr float CatchDistance = 15.0f;
    // A vehicle hit this recently (s) throws its rider into the fight.
    static constexpr float HitGetOffTime = 2.0f;
    // Nobody gets back on while the vehicle or the rider was hit this recently (s).
    static constexpr float RecoverTime = 5.0f;
    // A lying vehicle is stood up from this close (m), and mounted this long after (s).
    static constexpr float StandUpDistance = 1.0f;
    static constexpr float GetInDelay = 0.3f;
    // The hurt a rider gives itself getting off to fight: enough to count as shot at.
    static constexpr float GetOffDamage = 1.0f;

    // The owned vehicle; set by the spawner that seats the rider.
    Engine::Ref<Vehicles::VehicleComponents> myVehicle;
    Engine::Ref<Engine::NavMeshAgent> agent;
    Engine::Ref<Engine::Rigidbody> _body;
    Engine::Ref<Player::PlayerAnimatorHandler> animatorHandler;
    Engine::Ref<Health> health;
    Engine::Ref<Vehicles::BicycleDriver> bicycleDriver;
    Engine::Ref<Vehicles::GyroboardDriver> gyroboardDriver;
    Engine::Ref<Player::RagdollHelper> ragdollHelper;
    Engine::Ref<NavmeshWalker> walker;
    Engine::Ref<AITransitions> transitions;
    Engine::Ref<AIScanner> scanner;
    std::shared_ptr<Player::PlayerModel> player;
    Engine::Ref<CrimeManager> crimeManager;
    DurationTimer getInVehicleTimer;
    Engine::Ref<Health> myVehicleHealth;
    Vehicles::VehicleType myVehicleType = Vehicles::VehicleType::Bicycle;

    Engine::Event<> OnLooseVehicle;

    void BeforeVehicleControllerStart();
    void AfterVehicleControllerStop();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    Vehicles::AbstractVehicleDriver* Driver() const;
    bool Chase() const;
    bool Seated() const;
    bool Ragdolled() const;
    void WalkTo(Engine::Transform* target);
    static void SetObstacle(Vehicles::VehicleComponents& vehicle, bool value);
    void Ride(Vehicles::AbstractVehicleDriver& driver, Vehicles::VehicleComponents& vehicle, bool chase);
    void GetBackOn(Vehicles::AbstractVehicleDriver& driver, Vehicles::VehicleComponents& vehicle);

    struct DriverTokens {
        Engine::Ref<Vehicles::AbstractVehicleDriver> driver;
        int beforeRun = 0;
        int afterStop = 0;
    };
    DriverTokens tokens[2];
};

}  // namespace App::AI

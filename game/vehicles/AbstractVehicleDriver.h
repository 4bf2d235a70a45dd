#pragma once
// What a character carries to get into, drive and leave one kind of vehicle; one concrete driver per kind.
// The protocol is shared:
//  free -> Run: the touched handle's vehicle must be of this driver's kind and its door free; the door is
//          reserved, the character is bound to the seat (kinematic, collider, locomotion and own obstacle off)
//          and walks onto the handle -> the animator plays getting on (throwing an occupant out first when
//          there is one) -> seated -> Stop: the door is reserved for getting out, the use-vehicle flag cleared
//          -> the animator plays getting off -> the concrete driver unbinds (SetVehicled(false), AfterStop).
//  From any bound state a character can be thrown out (HandleKickOutOffVehicle): unbound and ragdolled.
// Four events follow it: BeforeRun, AfterStop, OnKickOutDriver (this character threw an occupant out) and
// OnKickedOutOffVehicle (this character was thrown out).
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "game/core/AnimatorEventBugFix.h"
#include "game/core/AnimatorState.h"
#include "game/spawn/IResetable.h"
#include "game/vehicles/VehicleComponents.h"

namespace Engine {
class Animator;
class Collider;
class NavMeshObstacle;
class Rigidbody;
class Transform;
}  // namespace Engine

namespace App::Camera {
class CameraManager;
}
namespace App::GUI {
class PanelsManager;
}
namespace App::Player {
class CharacterControl;
class PlayerAnimatorHandler;
class RagdollHelper;
class VehicleHandleSensor;
}  // namespace App::Player

namespace App::Vehicles {

class DoorReservator;

class AbstractVehicleDriver : public Engine::Behaviour, public Spawn::IResetable {
public:
    // Arrived on a target: within this distance (m) and this rotation match (quaternion dot). Looser than exact
    // landing so that a character attached to a vehicle far from the origin still arrives in float precision.
    static constexpr float ArrivalDistance = 1e-3f;
    static constexpr float ArrivalDot = 0.999999f;

    // Designer data: this driver belongs to the player character.
    bool isPlayer = false;

    Engine::Ref<Player::PlayerAnimatorHandler> animatorHandler;
    Engine::Ref<Engine::Animator> animator;
    Engine::Ref<Engine::Rigidbody> _body;
    Engine::Ref<Engine::Collider> _collider;
    Engine::Ref<Engine::NavMeshObstacle> obstacle;
    Engine::Ref<Player::CharacterControl> characterControl;
    Engine::Ref<Player::RagdollHelper> ragdollHelper;
    Engine::Ref<Player::VehicleHandleSensor> vehicleHandleSensor;
    Engine::Ref<Camera::CameraManager> cameraManager;  // the player's only
    Engine::Ref<GUI::PanelsManager> panelsManager;     // the player's only, when the scene has panels

    // The vehicle in use; kept after leaving it.
    Engine::Ref<VehicleComponents> vehicleComponents;
    // Bound to a vehicle: walking onto its handle, getting on, seated or getting off.
    bool running = false;
    bool moveTowardVehicleHandle = false;
    bool onlyThrowOutDriver = false;
    bool isPassenger = false;
    // The throw-out event acts once per entry.
    AnimatorEventBugFix eventBugFix{1};

    Engine::Event<> BeforeRun;
    Engine::Event<> AfterStop;
    Engine::Event<> OnKickOutDriver;
    Engine::Event<> OnKickedOutOffVehicle;
    // Whether the last throw-out was the player's doing (it took the vehicle or kicked the rider off), for those
    // who hear OnKickedOutOffVehicle: a crash, an explosion or a fire hose is nobody's crime.
    bool kickedOutByPlayer = false;

    // Per kind of vehicle.
    virtual VehicleType GetVehicleType() const = 0;
    // The animator states that mean seated and throwing the occupant out; nullptr without an animator handler.
    virtual const AnimatorState* GetSittingState() const = 0;
    virtual const AnimatorState* GetThrowOutDriverState() const = 0;
    virtual bool GetUseVehicleParameter() const = 0;
    virtual void SetUseVehicleParameter(bool useVehicle) = 0;

    // Unbinds from any vehicle at once (a pooled character taken again).
    void ResetStates() override;
    // Re-arms the animation-event latches before an entry.
    virtual void ClearBeforeRun();
    // Starts getting off (see the header comment); ignored while not walking, seated or throwing out, and while
    // someone else holds the door.
    virtual void Stop();
    virtual void SetVehicled(bool vehicled, VehicleComponents* vehicle);

    // Not bound yet, the hands touch a handle (the walk's target handle with useTargetTrigger), and grounded.
    bool Runnable(bool useTargetTrigger) const;
    // Tries to get on; `running` tells afterwards whether it started. Refuses silently.
    void Run(bool onlyThrowOutDriver, bool useTargetTrigger, bool isPassenger);
    // Straight into the driver's seat, without animation (crewing a vehicle).
    void RunDirectlySitting(VehicleComponents* vehicle);
    bool Running() const { return running; }
    // This character is thrown out of its vehicle; relocated beside its door when asked.
    void HandleKickOutOffVehicle(bool relocateCharacter, bool byPlayer = false);
    // Animation event at the moment the occupant is thrown out.
    void OnThrowOutDriver();

    bool SittingInVehicle() const;
    VehicleComponents* Vehicle() const { return vehicleComponents.Get(); }

    void Awake() override;

protected:
    // The handle trigger, seat and door reservator of the side this character uses.
    Engine::Transform* SideHandleTrigger() const;
    Engine::Transform* SideSitPoint() const;
    Engine::Transform* SideDoor() const;
    DoorReservator* SideDoorReservator() const;
    bool ThrowOutStateRunning() const;
    // Steps the character straight towards the target's pose at `speed` m/s, turning at `turnSpeed` degrees/s
    // along the shortest arc, landing on it when closer; true once there.
    bool MoveTowards(const Engine::Transform& target, float speed, float turnSpeed);
    static bool SameRotation(const Engine::Quat& a, const Engine::Quat& b);
    // Turns along the shortest arc by at most maxDegrees, landing on the target when closer.
    static Engine::Quat TurnTowards(const Engine::Quat& from, const Engine::Quat& to, float maxDegrees);
    // The player's view and panel on foot again.
    void ShowOnFoot();
    // False for a kind whose riding does not exist yet: its driver refuses every vehicle.
    virtual bool CanRide() const { return true; }
    Player::PlayerAnimatorHandler* Handler() const { return animatorHandler.Get(); }
};

}  // namespace App::Vehicles

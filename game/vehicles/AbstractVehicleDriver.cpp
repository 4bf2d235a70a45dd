/*
 * Carries the part of riding that is common to the vehicle kinds: checking whether a character may
 * get on, binding it to the seat and releasing it again. Run and RunDirectlySitting both bind
 * through SetVehicled(true), while throw-outs and resets release through SetVehicled(false), so
 * the body, collider, locomotion and obstacle switch together in one place. Concrete drivers
 * supply the animator states and the use-vehicle flag, which the base reads to tell whether the
 * character is seated. The side is chosen by `isPassenger`, which must be set before binding
 * because the seat and door lookups depend on it.
 */
#include "game/vehicles/AbstractVehicleDriver.h"

#include <cmath>

#include <glm/gtc/quaternion.hpp>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/nav/NavMeshObstacle.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "game/core/ComponentLookupExtensions.h"
#include "game/core/ServiceLocator.h"
#include "game/gui/CameraManager.h"
#include "game/gui/panels/PanelsManager.h"
#include "game/player/CharacterControl.h"
#include "game/player/PlayerAnimatorHandler.h"
#include "game/player/RagdollHelper.h"
#include "game/player/VehicleHandleSensor.h"
#include "game/vehicles/DoorReservator.h"
#include "game/vehicles/VehicleReport.h"
#include "game/vehicles/bicycle/StreetVehicleModesHelper.h"
#include "game/vehicles/traffic/AIVehicle.h"

namespace App::Vehicles {

namespace {
// Distance from the door's handle, across the character, at which a thrown-out occupant lands.
constexpr float KickOutSideOffset = 0.5f;

// A vehicle without an AIVehicle counts as empty.
bool Occupied(const VehicleComponents& vehicle) {
    const AIVehicle* ai = vehicle.aiVehicle.Get();
    return ai && (ai->vehicleStatus == VehicleStatus::AI || ai->vehicleStatus == VehicleStatus::Player);
}
}  // namespace

void AbstractVehicleDriver::Awake() {
    animatorHandler.Reset(GetComponentSafe<Player::PlayerAnimatorHandler>(*this));
    animator.Reset(GetComponentSafe<Engine::Animator>(*this));
    _body.Reset(GetComponentSafe<Engine::Rigidbody>(*this));
    // The character's main collider is the one on its own object (the limbs and sensors sit on children).
    _collider.Reset(GetComponentSafe<Engine::Collider>(*this));
    obstacle.Reset(GetComponent<Engine::NavMeshObstacle>());
    characterControl.Reset(GetComponentSafe<Player::CharacterControl>(*this));
    ragdollHelper.Reset(GetComponentSafe<Player::RagdollHelper>(*this));
    // Pedestrians reach their handles by walking there; only the player needs hands that feel them.
    vehicleHandleSensor.Reset(GetComponentInChildren<Player::VehicleHandleSensor>(true));
    if (isPlayer) {
        // Without a sensor Runnable stays false, so the player cannot get on through Run;
        // RunDirectlySitting does not need one.
        if (!vehicleHandleSensor) LogComponentMissing("in children of", "VehicleHandleSensor", Name());
        cameraManager.Reset(ServiceLocator::Get<Camera::CameraManager>());
        panelsManager.Reset(ServiceLocator::Get<GUI::PanelsManager>(false));
        VehicleReport::Add(GetWorld());
    }
}

// Both conditions are needed: SetVehicled(false) clears `running` at once, while the animator may
// still be in its sitting state.
bool AbstractVehicleDriver::SittingInVehicle() const {
    const AnimatorState* sitting = GetSittingState();
    return running && sitting && sitting->Running();
}

bool AbstractVehicleDriver::ThrowOutStateRunning() const {
    const AnimatorState* throwOut = GetThrowOutDriverState();
    return throwOut && throwOut->Running();
}

// This and the three lookups below go by `isPassenger` and the kept vehicle. As the vehicle is
// kept after leaving, a non-null result does not mean that the character is still bound to it.
Engine::Transform* AbstractVehicleDriver::SideHandleTrigger() const {
    const VehicleComponents* vehicle = vehicleComponents.Get();
    if (!vehicle) return nullptr;
    return isPassenger ? vehicle->passengerHandleTrigger.Get() : vehicle->handleTrigger.Get();
}

Engine::Transform* AbstractVehicleDriver::SideSitPoint() const {
    const VehicleComponents* vehicle = vehicleComponents.Get();
    if (!vehicle) return nullptr;
    return isPassenger ? vehicle->passengerSitPoint.Get() : vehicle->sitPoint.Get();
}

Engine::Transform* AbstractVehicleDriver::SideDoor() const {
    const VehicleComponents* vehicle = vehicleComponents.Get();
    if (!vehicle) return nullptr;
    return isPassenger ? vehicle->passengerDoor.Get() : vehicle->door.Get();
}

DoorReservator* AbstractVehicleDriver::SideDoorReservator() const {
    const VehicleComponents* vehicle = vehicleComponents.Get();
    if (!vehicle) return nullptr;
    return isPassenger ? vehicle->passengerDoorReservator.Get() : vehicle->doorReservator.Get();
}

// The absolute value is taken because q and -q are the same rotation. For unit quaternions a dot
// of 0.999999 is an angle of about 0.16 degrees, so anything closer than that counts as equal.
bool AbstractVehicleDriver::SameRotation(const Engine::Quat& a, const Engine::Quat& b) {
    return std::fabs(glm::dot(a, b)) > ArrivalDot;
}

Engine::Quat AbstractVehicleDriver::TurnTowards(const Engine::Quat& from, const Engine::Quat& to, float maxDegrees) {
    // Returning the target itself removes the last small difference instead of leaving it to build
    // up.
    if (SameRotation(from, to)) return to;
    return Engine::Math::RotateTowards(from, to, maxDegrees);
}

// Meant to be called again until it returns true. The target's pose is read anew on each call, so
// a moving vehicle is followed. At 2 m/s and a frame of 0.02 s the step is at most 4 cm. Position
// and rotation can arrive on different frames, and the result stays false until both match.
bool AbstractVehicleDriver::MoveTowards(const Engine::Transform& target, float speed, float turnSpeed) {
    Engine::Transform& self = GetTransform();
    const float dt = GetWorld().GetTime().DeltaTime();
    const Engine::Vec3 position = Engine::Math::MoveTowards(self.Position(), target.Position(), speed * dt);
    const Engine::Quat rotation = TurnTowards(self.Rotation(), target.Rotation(), turnSpeed * dt);
    self.SetPositionAndRotation(position, rotation);
    return glm::distance(self.Position(), target.Position()) < ArrivalDistance &&
           SameRotation(self.Rotation(), target.Rotation());
}

void AbstractVehicleDriver::ShowOnFoot() {
    if (!isPlayer) return;
    if (Camera::CameraManager* cameras = cameraManager.Get()) cameras->SetPlayerCamera();
    if (GUI::PanelsManager* panels = panelsManager.Get()) panels->ShowPlayPanel(GUI::PanelType::Game);
}

bool AbstractVehicleDriver::Runnable(bool useTargetTrigger) const {
    if (running) return false;
    const Player::VehicleHandleSensor* sensor = vehicleHandleSensor.Get();
    if (!sensor || !(useTargetTrigger ? sensor->TargetTriggered() : sensor->Triggered())) return false;
    const Player::CharacterControl* locomotion = characterControl.Get();
    return locomotion && locomotion->m_IsGrounded;
}

// All refusals come before BeforeRun, so a refused call fires no event, reserves no door and
// leaves the state as it was.
void AbstractVehicleDriver::Run(bool onlyThrowOut, bool useTargetTrigger, bool passenger) {
    if (!CanRide() || !Runnable(useTargetTrigger)) return;
    const Player::VehicleHandleSensor* sensor = vehicleHandleSensor.Get();
    Engine::Collider* trigger = useTargetTrigger ? sensor->GetTargetTrigger() : sensor->GetTrigger();
    if (!trigger) return;
    // The vehicle the handle belongs to, wherever the vehicle itself sits in the scene.
    VehicleComponents* vehicle = trigger->GetGameObject().GetComponentInParent<VehicleComponents>();
    if (!vehicle || vehicle->type != GetVehicleType()) return;
    DoorReservator* reservator =
        passenger ? vehicle->passengerDoorReservator.Get() : vehicle->doorReservator.Get();
    if (reservator && reservator->Reserved()) return;

    BeforeRun.Invoke();
    ClearBeforeRun();
    onlyThrowOutDriver = onlyThrowOut;
    // Has to be set before SetVehicled below, which picks the seat by it.
    isPassenger = passenger;
    Player::PlayerAnimatorHandler* handler = Handler();
    // The animation is mirrored for any handle other than the vehicle's main one.
    if (handler) handler->SetMirrorGetInVehicle(&trigger->GetTransform() != vehicle->handleTrigger.Get());
    if (reservator) reservator->Reserve(&GetTransform());
    moveTowardVehicleHandle = true;
    if (handler) {
        // For these two kinds the occupant is read from the street mode helper, not from the
        // AIVehicle status that Occupied looks at. Without a helper the vehicle counts as free.
        if (GetVehicleType() == VehicleType::Bicycle || GetVehicleType() == VehicleType::Gyroboard) {
            const Bicycle::StreetVehicleModesHelper* modes = vehicle->streetVehicleModesHelper.Get();
            handler->SetThrowOutDriver(modes && (modes->Mode() == Bicycle::StreetVehicleMode::Player ||
                                                 modes->Mode() == Bicycle::StreetVehicleMode::AI));
        } else if (!passenger) {
            handler->SetThrowOutDriver(Occupied(*vehicle));
        }
    }
    SetVehicled(true, vehicle);
}

// Binds or releases the character. Releasing works on the kept vehicle and ignores the `vehicle`
// argument, and it tolerates having no vehicle at all, which ResetStates relies on. Overrides
// should call this version, since the shared physics and locomotion switches are made here.
void AbstractVehicleDriver::SetVehicled(bool vehicled, VehicleComponents* vehicle) {
    Engine::Transform& self = GetTransform();
    if (vehicled) {
        running = true;
        if (vehicle) {
            vehicleComponents.Reset(vehicle);
            if (Engine::Transform* seat = SideSitPoint()) self.SetParent(seat, true);
        }
    } else {
        running = false;
        // Off the seat; a character that is not on one (a pooled one being reset) keeps its place in the scene.
        if (const VehicleComponents* kept = vehicleComponents.Get())
            if (Engine::Transform* parent = self.Parent(); parent && parent->IsChildOf(kept->GetTransform()))
                self.SetParent(nullptr, true);
        SetUseVehicleParameter(false);
        moveTowardVehicleHandle = false;
        if (VehicleComponents* kept = vehicleComponents.Get()) {
            // The reservation is released under this character's own transform, on the side given
            // by `isPassenger`, so that flag must not change between boarding and release.
            if (DoorReservator* reservator = SideDoorReservator()) reservator->ReleaseReservation(&self);
            // The seat is cleared only when this character is the one registered in it. If another
            // has taken the place meanwhile, that one stays registered and the vehicle's status is
            // left alone.
            if (kept->driver.Get() == &self) {
                kept->driver.Reset();
                if (AIVehicle* ai = kept->aiVehicle.Get()) ai->vehicleStatus = VehicleStatus::EmptyOff;
                if (Bicycle::StreetVehicleModesHelper* modes = kept->streetVehicleModesHelper.Get())
                    modes->SetEmptyStanding();
            } else if (kept->passenger.Get() == &self) {
                kept->passenger.Reset();
            }
        }
        // Upright again: only the heading survives the seat.
        const Engine::Vec3 euler = self.EulerAngles();
        // A character leaving a leaning seat at (10, 90, 5) ends up at (0, 90, 0).
        self.SetRotation(Engine::Math::Euler(Engine::Vec3(0.0f, euler.y, 0.0f)));
    }

    // The vehicle's own obstacle carves the navigation mesh only while the player is bound to it;
    // other characters leave the setting untouched.
    if (isPlayer)
        if (VehicleComponents* kept = vehicleComponents.Get())
            if (auto* vehicleObstacle = kept->GetComponent<Engine::NavMeshObstacle>()) vehicleObstacle->carving = vehicled;
    if (Engine::Rigidbody* body = _body.Get()) {
        body->SetKinematic(vehicled);
        // The body is made dynamic first and then stopped, so the character does not set off with
        // an old velocity.
        if (!vehicled) body->SetVelocity(Engine::Vec3(0.0f));
    }
    if (Engine::Collider* collider = _collider.Get()) collider->SetEnabled(!vehicled);
    if (Player::CharacterControl* locomotion = characterControl.Get()) locomotion->SetEnabled(!vehicled);
    if (Engine::NavMeshObstacle* own = obstacle.Get()) own->SetEnabled(!vehicled);

    // Fired last, so listeners find the character already unbound. It follows every release,
    // throw-outs and resets included, not just an ordinary exit.
    if (!vehicled) AfterStop.Invoke();
}

void AbstractVehicleDriver::Stop() {
    const bool seated = SittingInVehicle();
    if (!moveTowardVehicleHandle && !seated && !ThrowOutStateRunning()) return;
    if (seated) {
        DoorReservator* reservator = SideDoorReservator();
        // A cleared flag means that getting off has already begun, so a second call must not
        // reserve the door again.
        if (!GetUseVehicleParameter()) return;
        if (reservator) {
            if (reservator->Reserved()) return;
            reservator->Reserve(&GetTransform());
        }
    }
    // A character still walking to the handle comes straight here without a door check. Its
    // reservation from Run stays until SetVehicled(false) releases it.
    moveTowardVehicleHandle = false;
    SetUseVehicleParameter(false);
}

// Skips the checks of Run: no handle, grounding, door, kind or CanRide test is made, so the caller
// must pass a suitable vehicle with a free driver's seat.
void AbstractVehicleDriver::RunDirectlySitting(VehicleComponents* vehicle) {
    if (!vehicle) return;
    BeforeRun.Invoke();
    ClearBeforeRun();
    isPassenger = false;
    vehicleComponents.Reset(vehicle);
    SetUseVehicleParameter(true);
    if (Engine::Transform* seat = vehicle->sitPoint.Get())
        GetTransform().SetPositionAndRotation(seat->Position(), seat->Rotation());
    if (const AnimatorState* sitting = GetSittingState()) AnimatorState(sitting->Name(), animator.Get(), 0).RunPrompt();
    SetVehicled(true, vehicle);
    // SetVehicled(false) recognises the driver by this reference; without it the vehicle would not
    // be marked empty on leaving.
    vehicle->driver.Reset(&GetTransform());
}

void AbstractVehicleDriver::ClearBeforeRun() { eventBugFix.Clear(); }

void AbstractVehicleDriver::OnThrowOutDriver() {
    // `running` is tested first, so an event that arrives while the character is unbound does not
    // use up the latch. A repeat within the same entry stops at the latch.
    if (!running || !eventBugFix.SetFiredAndTest(0)) return;
    VehicleComponents* vehicle = vehicleComponents.Get();
    if (!vehicle) return;
    if (vehicle->KickOffCurrentDriver(true, isPlayer)) OnKickOutDriver.Invoke();
}

void AbstractVehicleDriver::HandleKickOutOffVehicle(bool relocateCharacter, bool byPlayer) {
    if (relocateCharacter)
        if (Engine::Transform* handle = SideHandleTrigger()) {
            Engine::Transform& self = GetTransform();
            // The driver is moved to its own left and the passenger to its right. With the
            // character's right along +x and the handle at x = 3, the driver lands at 2.5 and the
            // passenger at 3.5.
            const float side = isPassenger ? KickOutSideOffset : -KickOutSideOffset;
            self.SetPositionAndRotation(handle->Position() + self.Right() * side, handle->Rotation());
        }
    // Unbinding comes before the ragdoll, because it takes the character off the seat and switches
    // its body and collider back.
    SetVehicled(false, vehicleComponents.Get());
    if (Player::RagdollHelper* ragdoll = ragdollHelper.Get()) ragdoll->SetRagdolled(true);
    ShowOnFoot();
    // Set before the event so that its listeners read the value for this throw-out; AfterStop has
    // already fired by now.
    kickedOutByPlayer = byPlayer;
    OnKickedOutOffVehicle.Invoke();
}

void AbstractVehicleDriver::ResetStates() {
    SetVehicled(false, vehicleComponents.Get());
    onlyThrowOutDriver = false;
}

}  // namespace App::Vehicles

/*
 * Carries a character into a car, keeps it seated and brings it out, with Update doing the work of
 * whichever car state the animator is running. Moves and door swings start at set points in each
 * animation, while the door sounds and the final shutting from outside come from animation events,
 * which doorEvents filters for repeats. The use-car parameter is switched on at the handle; once
 * it is off and no car state runs, the character is unbound. TakeSeat records the driver or
 * passenger on the car, which is how other characters see that the seat is occupied.
 */
#include "game/vehicles/CarDriver.h"

#include <glm/gtc/quaternion.hpp>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "game/core/ServiceLocator.h"
#include "game/gui/CameraManager.h"
#include "game/gui/panels/PanelsManager.h"
#include "game/levels/QuestsManager.h"
#include "game/player/PlayerAnimatorHandler.h"
#include "game/vehicles/DoorReservator.h"
#include "game/vehicles/car/CarSounds.h"
#include "game/vehicles/traffic/AIVehicle.h"

namespace App::Vehicles {

namespace {
constexpr const char* StolenName = "stolen";

// A missing animator gives 0, below each threshold Update compares with, so doors stay still and
// no timed move begins.
float NormalizedTime(const AnimatorState& state, const Engine::Animator* animator) {
    return animator ? animator->GetCurrentAnimatorStateInfo(state.LayerIndex()).normalizedTime : 0.0f;
}

void PlayOn(const Engine::Ref<Engine::AudioSource>& source) {
    if (Engine::AudioSource* s = source.Get()) s->Play();
}
}  // namespace

const AnimatorState* CarDriver::GetSittingState() const {
    const Player::PlayerAnimatorHandler* h = Handler();
    return h ? &h->SittingInCarState() : nullptr;
}

const AnimatorState* CarDriver::GetThrowOutDriverState() const {
    const Player::PlayerAnimatorHandler* h = Handler();
    return h ? &h->ThrowOutDriverState() : nullptr;
}

bool CarDriver::GetUseVehicleParameter() const {
    const Player::PlayerAnimatorHandler* h = Handler();
    return h && h->UseCar();
}

void CarDriver::SetUseVehicleParameter(bool useVehicle) {
    if (Player::PlayerAnimatorHandler* h = Handler()) h->SetUseCar(useVehicle);
}

// The door latches start afresh with each run; otherwise events that fired on an earlier ride
// would still count as fired on this one.
void CarDriver::ClearBeforeRun() {
    AbstractVehicleDriver::ClearBeforeRun();
    doorEvents.Clear();
}

// Turns the door one frame's step towards its angle, so it must be called frame after frame. From
// shut to 45 degrees takes 0.15 s at 300 degrees/s and 0.18 s at 250. Angle 0 is shut, which
// relies on the door's closed pose having no local rotation.
void CarDriver::SwingDoor(float openAngle, float speed) {
    Engine::Transform* door = SideDoor();
    if (!door) return;
    // The driver's door opens outwards on the left, the passenger's on the right.
    const float yaw = isPassenger ? -openAngle : openAngle;
    const Engine::Quat wanted = Engine::Math::Euler(0.0f, yaw, 0.0f);
    door->SetLocalRotation(TurnTowards(door->LocalRotation(), wanted, speed * GetWorld().GetTime().DeltaTime()));
}

void CarDriver::SnapToSeat() {
    // Seated, the character rides on the seat itself, wherever the climb in ended.
    GetTransform().SetLocalPosition(Engine::Vec3(0.0f));
    // The identity rotation, written w first. Local zero is the parent's own pose, so the
    // character has to be parented to its seat by now.
    GetTransform().SetLocalRotation(Engine::Quat(1.0f, 0.0f, 0.0f, 0.0f));
}

// Runs on each frame of the sitting state, so repeating it has to be harmless: once a driver has
// claimed a car with an AIVehicle, `taken` is true and later frames stop at the snap.
void CarDriver::TakeSeat() {
    VehicleComponents* vehicle = vehicleComponents.Get();
    if (!vehicle) return;
    // A passenger records itself and frees its own door, leaving the car's status, driver, camera
    // and quest count untouched.
    if (isPassenger) {
        SnapToSeat();
        vehicle->passenger.Reset(&GetTransform());
        if (DoorReservator* reservator = vehicle->passengerDoorReservator.Get())
            reservator->ReleaseReservation(&GetTransform());
        return;
    }
    AIVehicle* ai = vehicle->aiVehicle.Get();
    const bool taken = ai && (ai->vehicleStatus == VehicleStatus::AI || ai->vehicleStatus == VehicleStatus::Player);
    if (taken) {
        // Someone else took the seat first: stay put without taking over.
        if (vehicle->driver.Get() == &GetTransform()) SnapToSeat();
        return;
    }
    SnapToSeat();
    if (ai) ai->vehicleStatus = isPlayer ? VehicleStatus::Player : VehicleStatus::AI;
    vehicle->driver.Reset(&GetTransform());
    if (isPlayer) {
        if (Camera::CameraManager* cameras = cameraManager.Get()) cameras->SetVehicleCamera(vehicle);
        if (GUI::PanelsManager* panels = panelsManager.Get()) panels->ShowPlayPanel(GUI::PanelType::Vehicle);
        // A car the player took is "stolen" for the rest of its life: the quests count it once.
        if (vehicle->GetGameObject().Name() != StolenName) {
            vehicle->GetGameObject().SetName(StolenName);
            if (Levels::QuestsManager* quests = ServiceLocator::Get<Levels::QuestsManager>(false)) quests->pridateCar();
        }
    }
    // Released after the claim, so whoever reserves the door next already finds the driver
    // recorded.
    if (DoorReservator* reservator = vehicle->doorReservator.Get()) reservator->ReleaseReservation(&GetTransform());
}

// One branch at most runs per frame. In the last one the use-car parameter bridges frames where
// none of the car states is running, so the character is not unbound between two of them.
void CarDriver::Update() {
    if (!running) return;
    Player::PlayerAnimatorHandler* h = Handler();
    const Engine::Animator* anim = animator.Get();
    if (!h) return;

    if (moveTowardVehicleHandle) {
        if (Engine::Transform* handle = SideHandleTrigger()) {
            if (MoveTowards(*handle, MoveSpeed, TurnSpeed)) {
                moveTowardVehicleHandle = false;
                SetUseVehicleParameter(true);
            }
        } else {
            // With no handle on this side there is nowhere to walk, so the character counts as
            // having arrived.
            moveTowardVehicleHandle = false;
            SetUseVehicleParameter(true);
        }
    } else if (h->OpenCarDoorState().Running()) {
        // The door waits for 60% of the animation before it starts to swing.
        if (NormalizedTime(h->OpenCarDoorState(), anim) > 0.6f) SwingDoor(DoorOpenAngle, DoorOpenSpeed);
    } else if (h->ThrowOutDriverState().Running()) {
        if (onlyThrowOutDriver) Stop();
    } else if (h->GetInCarState().Running()) {
        Engine::Transform* seat = SideSitPoint();
        if (NormalizedTime(h->GetInCarState(), anim) > 0.3f) {
            if (seat) MoveTowards(*seat, MoveSpeed, TurnSpeed);
        } else {
            // Before 30% the character turns on the spot to line up with its parent, and the move
            // to the seat comes after. At 500 degrees/s a half turn takes 0.36 s.
            Engine::Transform& self = GetTransform();
            self.SetLocalRotation(TurnTowards(self.LocalRotation(), Engine::Quat(1.0f, 0.0f, 0.0f, 0.0f),
                                              SettleTurnSpeed * GetWorld().GetTime().DeltaTime()));
        }
    } else if (h->CloseCarDoorFromInsideState().Running()) {
        if (NormalizedTime(h->CloseCarDoorFromInsideState(), anim) > 0.5f) SwingDoor(0.0f, DoorSwingSpeed);
    } else if (h->SittingInCarState().Running()) {
        TakeSeat();
    } else if (h->GetOutOffCarState().Running()) {
        // The door opens between 10% and 30%, and past that the character moves to the handle. At
        // t = 0.2 the door swings, at t = 0.5 it is left as it is. A full 45 degrees needs 0.18 s,
        // so the state has to last about 0.9 s for the door to open completely.
        const float t = NormalizedTime(h->GetOutOffCarState(), anim);
        if (t > 0.3f) {
            if (Engine::Transform* handle = SideHandleTrigger()) MoveTowards(*handle, MoveSpeed, TurnSpeed);
        } else if (t > 0.1f) {
            SwingDoor(DoorOpenAngle, DoorSwingSpeed);
        }
    } else if (h->CloseCarDoorState().Running()) {
        if (NormalizedTime(h->CloseCarDoorState(), anim) > 0.2f) SwingDoor(0.0f, DoorSwingSpeed);
        ShowOnFoot();
    } else if (!GetUseVehicleParameter()) {
        SetVehicled(false, vehicleComponents.Get());
    }
}

// `running` is tested first, so an event arriving outside a run does not use up the latch.
void CarDriver::OnOpenDoor() {
    if (!running || !doorEvents.SetFiredAndTest(DoorOpened)) return;
    if (VehicleComponents* vehicle = vehicleComponents.Get())
        if (CarSounds* sounds = vehicle->carSounds.Get()) PlayOn(sounds->openDoor);
}

// Both closing animations report here, and the running state tells them apart. Each has its own
// latch, so getting in and getting out can both sound within one run.
void CarDriver::OnCloseDoor() {
    if (!running) return;
    const Player::PlayerAnimatorHandler* h = Handler();
    const bool outside = h && h->CloseCarDoorState().Running();
    if (!doorEvents.SetFiredAndTest(outside ? ClosedFromOutside : ClosedFromInside)) return;
    if (VehicleComponents* vehicle = vehicleComponents.Get())
        if (CarSounds* sounds = vehicle->carSounds.Get()) PlayOn(sounds->closeDoor);
    // Shuts the door completely, in case the gradual swing had not finished when the event came.
    if (outside)
        if (Engine::Transform* door = SideDoor()) door->SetLocalRotation(Engine::Quat(1.0f, 0.0f, 0.0f, 0.0f));
}

}  // namespace App::Vehicles

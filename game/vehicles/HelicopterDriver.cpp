/*
 * Seats a character in a helicopter in a single frame and then waits on the helicopter manager's
 * `active` flag. TakeSeat sets the flag, and the first Update that finds it off, or finds no
 * manager, puts the character out beside the door. Stop merely asks for a landing, so the exit
 * follows in a later frame, when the manager has finished.
 */
#include "game/vehicles/HelicopterDriver.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/core/ServiceLocator.h"
#include "game/gui/CameraManager.h"
#include "game/gui/panels/PanelsManager.h"
#include "game/player/PlayerAnimatorHandler.h"
#include "game/vehicles/helicopter/HelicopterManager.h"

namespace App::Vehicles {

const AnimatorState* HelicopterDriver::GetSittingState() const {
    const Player::PlayerAnimatorHandler* h = Handler();
    return h ? &h->SittingInHelicopterState() : nullptr;
}

bool HelicopterDriver::GetUseVehicleParameter() const {
    const Player::PlayerAnimatorHandler* h = Handler();
    return h && h->UseHelicopter();
}

void HelicopterDriver::SetUseVehicleParameter(bool useVehicle) {
    if (Player::PlayerAnimatorHandler* h = Handler()) h->SetUseHelicopter(useVehicle);
}

// Characters other than the player skip the panels and the event, so their token stays 0 and
// OnDestroy has nothing to undo.
void HelicopterDriver::Awake() {
    AbstractVehicleDriver::Awake();
    if (!isPlayer) return;
    panelsManager.Reset(ServiceLocator::Get<GUI::PanelsManager>(false));
    // Thrown out of a crashing helicopter, the player is on foot again.
    kickedOutToken = OnKickedOutOffVehicle.Subscribe(this, [this] { ShowOnFoot(); });
}

// The subscribed callback captures `this`, so it must not outlive the driver.
void HelicopterDriver::OnDestroy() {
    if (kickedOutToken) OnKickedOutOffVehicle.Unsubscribe(kickedOutToken);
}

// The vehicle holds its manager under a more general type; one of another class gives null here,
// just as no vehicle does.
HelicopterManager* HelicopterDriver::Manager() const {
    const VehicleComponents* vehicle = vehicleComponents.Get();
    return vehicle ? dynamic_cast<HelicopterManager*>(vehicle->helicopterManager.Get()) : nullptr;
}

bool HelicopterDriver::CanLand() const {
    const VehicleComponents* vehicle = vehicleComponents.Get();
    if (!running || !vehicle || vehicle->type != VehicleType::Helicopter) return false;
    const HelicopterManager* manager = Manager();
    return manager && manager->CanLand();
}

void HelicopterDriver::Stop() {
    // Manager() can be used without a null check because CanLand has just found it.
    if (CanLand()) Manager()->Land();
}

void HelicopterDriver::ShowOnFoot() {
    if (Camera::CameraManager* cameras = cameraManager.Get()) cameras->SetPlayerCamera();
    if (GUI::PanelsManager* panels = panelsManager.Get()) panels->ShowPanel(GUI::PanelType::Game);
}

// The walking flag is cleared before the vehicle is checked, so a driver with no vehicle goes on
// to GetOut in the next Update instead of trying to sit again.
void HelicopterDriver::TakeSeat() {
    VehicleComponents* vehicle = vehicleComponents.Get();
    moveTowardVehicleHandle = false;
    SetUseVehicleParameter(true);
    if (!vehicle) return;
    if (Engine::Transform* seat = vehicle->sitPoint.Get())
        GetTransform().SetPositionAndRotation(seat->Position(), seat->Rotation());
    vehicle->driver.Reset(&GetTransform());
    // Has to happen in this same frame: the next Update would otherwise read an inactive manager
    // as a finished flight and put the pilot out.
    if (HelicopterManager* manager = Manager()) manager->active = true;
    if (!isPlayer) return;
    if (Camera::CameraManager* cameras = cameraManager.Get()) cameras->SetHelicopterCamera(vehicle->cameraTarget.Get());
    if (GUI::PanelsManager* panels = panelsManager.Get()) panels->ShowPanel(GUI::PanelType::Helicopter);
}

void HelicopterDriver::GetOut() {
    // Out of the door onto whatever the helicopter came down on, rather than left standing inside its body.
    if (const VehicleComponents* vehicle = vehicleComponents.Get())
        if (const Engine::Transform* handle = vehicle->handleTrigger.Get())
            GetTransform().SetPositionAndRotation(handle->Position(), handle->Rotation());
    // Unbinding comes after the move to the door, which still needs the vehicle to find its
    // handle.
    SetVehicled(false, vehicleComponents.Get());
    if (isPlayer) ShowOnFoot();
}

void HelicopterDriver::Update() {
    if (!running) return;
    if (moveTowardVehicleHandle) {
        TakeSeat();
        return;
    }
    const HelicopterManager* manager = Manager();
    if (manager && manager->active) return;
    GetOut();
}

}  // namespace App::Vehicles

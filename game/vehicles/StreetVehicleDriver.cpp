/*
 * Drives one character through the whole ride. Update looks at the animator's states every frame
 * and runs the first branch that applies: walking to the handle, throwing a rider out, getting on,
 * sitting, getting off, and last the release of the vehicle. The branches share the vehicle's
 * modes helper, which StandVehicle sets to standing and TakeSeat hands to the player or the
 * pedestrian. OnAnimatorIK places hands and feet separately, and only while the character sits.
 */
#include "game/vehicles/StreetVehicleDriver.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "game/core/ServiceLocator.h"
#include "game/gui/CameraManager.h"
#include "game/gui/panels/PanelsManager.h"
#include "game/player/PlayerAnimatorHandler.h"
#include "game/vehicles/DoorReservator.h"
#include "game/vehicles/bicycle/StreetVehicleModesHelper.h"

namespace App::Vehicles {

namespace {
// Without an animator the time reads 0, which is below GetOffMoveFrom, so the step back onto the
// handle does not begin.
float NormalizedTime(const AnimatorState& state, const Engine::Animator* animator) {
    return animator ? animator->GetCurrentAnimatorStateInfo(state.LayerIndex()).normalizedTime : 0.0f;
}

}  // namespace

Bicycle::StreetVehicleModesHelper* StreetVehicleDriver::Modes() const {
    const VehicleComponents* vehicle = vehicleComponents.Get();
    return vehicle ? vehicle->streetVehicleModesHelper.Get() : nullptr;
}

Engine::Transform* StreetVehicleDriver::GetOnHandle() const { return SideHandleTrigger(); }

void StreetVehicleDriver::SetVehicled(bool vehicled, VehicleComponents* vehicle) {
    // Only a vehicle in the Free mode is stood up; one that is being ridden keeps its mode, and
    // its rider, until it is thrown out.
    if (vehicled && vehicle)
        if (Bicycle::StreetVehicleModesHelper* modes = vehicle->streetVehicleModesHelper.Get();
            modes && modes->Mode() == Bicycle::StreetVehicleMode::Free)
            modes->SetEmptyStanding();  // lying on the ground: stood up first
    AbstractVehicleDriver::SetVehicled(vehicled, vehicle);
}

void StreetVehicleDriver::StandVehicle() {
    if (Bicycle::StreetVehicleModesHelper* modes = Modes()) modes->SetEmptyStanding();
}

// Called in every frame of the sitting state. Once the helper reports Player or AI the ridden
// check returns early, so the camera, the panel and the driver reference are set once and not
// every frame.
void StreetVehicleDriver::TakeSeat() {
    VehicleComponents* vehicle = vehicleComponents.Get();
    Bicycle::StreetVehicleModesHelper* modes = Modes();
    if (!vehicle) return;
    const bool ridden = modes && (modes->Mode() == Bicycle::StreetVehicleMode::Player ||
                                  modes->Mode() == Bicycle::StreetVehicleMode::AI);
    if (ridden) return;
    // Seated, the character rides on the seat itself, wherever getting on ended.
    GetTransform().SetLocalPosition(Engine::Vec3(0.0f));
    GetTransform().SetLocalRotation(Engine::Quat(1.0f, 0.0f, 0.0f, 0.0f));
    vehicle->driver.Reset(&GetTransform());
    if (isPlayer) {
        if (modes) modes->SetPlayerState();
        if (Camera::CameraManager* cameras = cameraManager.Get()) cameras->SetVehicleCamera(vehicle);
        if (GUI::PanelsManager* panels = panelsManager.Get()) panels->ShowPlayPanel(GUI::PanelType::Bicycle);
    } else if (modes) {
        modes->SetAIState();
    }
    // The seat is now held through the driver field, so the reservation made under this same
    // transform is given back.
    if (DoorReservator* reservator = vehicle->doorReservator.Get()) reservator->ReleaseReservation(&GetTransform());
}

void StreetVehicleDriver::Update() {
    if (!running) return;
    const Engine::Animator* anim = animator.Get();
    if (!Handler()) return;
    BeforeFrame();
    const AnimatorState* throwOut = GetThrowOutDriverState();
    const AnimatorState* getOn = GetOnState();
    const AnimatorState* sitting = GetSittingState();
    const AnimatorState* getOff = GetOffState();

    // The walk is tested before any animator state, and use-vehicle is switched on only on
    // arrival. A missing handle counts as arrived, otherwise the character would stay in this
    // branch for good.
    if (moveTowardVehicleHandle) {
        StandVehicle();
        Engine::Transform* handle = GetOnHandle();
        if (!handle || MoveTowards(*handle, MoveSpeed, TurnSpeed)) {
            moveTowardVehicleHandle = false;
            SetUseVehicleParameter(true);
        }
    } else if (throwOut && throwOut->Running()) {
        StandVehicle();
        // When the character came just to pull the rider out, the sequence ends here instead of
        // going on to getting on.
        if (onlyThrowOutDriver) Stop();
    } else if (getOn && getOn->Running()) {
        StandVehicle();
        if (NormalizedTime(*getOn, anim) >= GetOnMoveFrom())
            if (Engine::Transform* seat = SideSitPoint()) MoveTowards(*seat, MoveSpeed, TurnSpeed);
    } else if (sitting && sitting->Running()) {
        TakeSeat();
    } else if (getOff && getOff->Running()) {
        // The comparison is strict: at exactly 0.4 the character still stays put, at 0.41 it moves
        // towards the handle.
        if (NormalizedTime(*getOff, anim) > GetOffMoveFrom)
            if (Engine::Transform* handle = GetOnHandle()) MoveTowards(*handle, MoveSpeed, TurnSpeed);
        StandVehicle();
        ShowOnFoot();
    } else if (!GetUseVehicleParameter()) {
        SetVehicled(false, vehicleComponents.Get());
    }
}

void StreetVehicleDriver::OnAnimatorIK(int /*layerIndex*/) {
    if (!running) return;
    const VehicleComponents* vehicle = vehicleComponents.Get();
    Engine::Animator* anim = animator.Get();
    if (!vehicle || !anim || !SittingInVehicle()) return;
    PlaceLimbs(*anim, *vehicle);
}

void StreetVehicleDriver::Reach(Engine::Animator& animator, Engine::AvatarIKGoal goal, const Engine::Transform& target,
                                bool rotation, const Engine::Vec3& raise) {
    // The raise is added to the target's position as it is, not turned by the target's rotation.
    animator.SetIKPosition(goal, target.Position() + raise);
    animator.SetIKPositionWeight(goal, 1.0f);
    if (!rotation) return;
    animator.SetIKRotation(goal, target.Rotation());
    animator.SetIKRotationWeight(goal, 1.0f);
}

void StreetVehicleDriver::HoldHandles(Engine::Animator& animator, const VehicleComponents& vehicle) {
    // Each grip is checked on its own, so a vehicle with one grip still gets that hand placed.
    if (const Engine::Transform* left = vehicle.leftHandle.Get())
        Reach(animator, Engine::AvatarIKGoal::LeftHand, *left, true);
    if (const Engine::Transform* right = vehicle.rightHandle.Get())
        Reach(animator, Engine::AvatarIKGoal::RightHand, *right, true);
}

}  // namespace App::Vehicles

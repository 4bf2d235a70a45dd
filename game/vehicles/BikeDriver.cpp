/*
 * Carries a character through a motorbike ride by polling the animator: Update looks up which bike
 * state is running and does that state's work, so the animator sets the pace and no phase is
 * stored here beyond moveTowardVehicleHandle. Reaching the handle switches on the use-bike
 * parameter, and once that is off and no bike state runs, the character is unbound. Who has the
 * bike is recorded on the bike itself, in its AIVehicle status and driver reference, which
 * TakeSeat claims. OnAnimatorIK works beside this and pins the hands and feet while seated.
 */
#include "game/vehicles/BikeDriver.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/core/ServiceLocator.h"
#include "game/gui/CameraManager.h"
#include "game/gui/panels/PanelsManager.h"
#include "game/levels/QuestsManager.h"
#include "game/player/PlayerAnimatorHandler.h"
#include "game/vehicles/DoorReservator.h"
#include "game/vehicles/traffic/AIVehicle.h"

namespace App::Vehicles {

namespace {
constexpr const char* StolenName = "stolen";

// Progress through the layer's current state, where 0.4 means 40% of the way. A missing animator
// gives 0, which stays below MoveFrom, so the moves that wait for it do not start.
float NormalizedTime(const AnimatorState& state, const Engine::Animator* animator) {
    return animator ? animator->GetCurrentAnimatorStateInfo(state.LayerIndex()).normalizedTime : 0.0f;
}

// Pins one limb fully (weight 1) to a target on the bike. A null target sets nothing for that
// limb, and with `turn` false the rotation goal is left alone.
void Reach(Engine::Animator& animator, Engine::AvatarIKGoal goal, const Engine::Transform* target, bool turn) {
    if (!target) return;
    animator.SetIKPosition(goal, target->Position());
    animator.SetIKPositionWeight(goal, 1.0f);
    if (!turn) return;
    animator.SetIKRotation(goal, target->Rotation());
    animator.SetIKRotationWeight(goal, 1.0f);
}
}  // namespace

const AnimatorState* BikeDriver::GetSittingState() const {
    const Player::PlayerAnimatorHandler* h = Handler();
    return h ? &h->SittingOnBikeState() : nullptr;
}

const AnimatorState* BikeDriver::GetThrowOutDriverState() const {
    const Player::PlayerAnimatorHandler* h = Handler();
    return h ? &h->ThrowOutBikeDriverState() : nullptr;
}

bool BikeDriver::GetUseVehicleParameter() const {
    const Player::PlayerAnimatorHandler* h = Handler();
    return h && h->UseBike();
}

void BikeDriver::SetUseVehicleParameter(bool useVehicle) {
    if (Player::PlayerAnimatorHandler* h = Handler()) h->SetUseBike(useVehicle);
}

// The motorbike shares the handler's bicycle blend. Update calls this on each running frame, so a
// change to the bike's sittingBlend shows in the pose at once.
void BikeDriver::SetSittingBlend() {
    Player::PlayerAnimatorHandler* h = Handler();
    const VehicleComponents* vehicle = vehicleComponents.Get();
    if (h && vehicle) h->SetSItOnBicycleBlend(vehicle->sittingBlend);
}

// The blend is read from vehicleComponents rather than from the argument, so the base call has to
// come first.
void BikeDriver::SetVehicled(bool vehicled, VehicleComponents* vehicle) {
    AbstractVehicleDriver::SetVehicled(vehicled, vehicle);
    if (vehicled) SetSittingBlend();
}

// Runs on each frame of the sitting state. On a bike with an AIVehicle the first frame claims it;
// the status set then makes `taken` true, so later frames skip the claim and just hold the rider
// on the seat.
void BikeDriver::TakeSeat() {
    VehicleComponents* vehicle = vehicleComponents.Get();
    if (!vehicle) return;
    Engine::Transform& self = GetTransform();
    AIVehicle* ai = vehicle->aiVehicle.Get();
    const bool taken = ai && (ai->vehicleStatus == VehicleStatus::AI || ai->vehicleStatus == VehicleStatus::Player);
    // A rider who finds the bike held by someone else is not snapped onto the seat, which would
    // put two characters in one place.
    if (!taken || vehicle->driver.Get() == &self) {
        // Seated, the rider rides on the seat itself, wherever getting on ended.
        self.SetLocalPosition(Engine::Vec3(0.0f));
        self.SetLocalRotation(Engine::Math::Identity);
    }
    if (!taken) {
        if (ai) ai->vehicleStatus = isPlayer ? VehicleStatus::Player : VehicleStatus::AI;
        vehicle->driver.Reset(&self);
        if (isPlayer) {
            if (Camera::CameraManager* cameras = cameraManager.Get()) cameras->SetVehicleCamera(vehicle);
            if (GUI::PanelsManager* panels = panelsManager.Get()) panels->ShowPlayPanel(GUI::PanelType::Vehicle);
            // A bike the player took is "stolen" for the rest of its life: the quests count it once.
            if (vehicle->GetGameObject().Name() != StolenName) {
                vehicle->GetGameObject().SetName(StolenName);
                if (Levels::QuestsManager* quests = ServiceLocator::Get<Levels::QuestsManager>(false))
                    quests->pridateBike();
            }
        }
    }
    // Done even when another rider has the bike, so the place at the handle does not stay
    // reserved. From a character that holds no reservation the call changes nothing.
    if (DoorReservator* reservator = vehicle->doorReservator.Get()) reservator->ReleaseReservation(&self);
}

// One branch at most runs per frame. The walk to the handle is tested first because it comes
// before the use-bike parameter is on; in the last branch that parameter keeps the character bound
// in frames where none of the bike states is running yet.
void BikeDriver::Update() {
    if (!running) return;
    Player::PlayerAnimatorHandler* h = Handler();
    if (!h) return;
    const Engine::Animator* anim = animator.Get();
    SetSittingBlend();

    if (moveTowardVehicleHandle) {
        Engine::Transform* handle = SideHandleTrigger();
        // A bike without a handle on this side counts as reached, so the character goes straight
        // to getting on.
        if (!handle || MoveTowards(*handle, MoveSpeed, TurnSpeed)) {
            moveTowardVehicleHandle = false;
            SetUseVehicleParameter(true);
        }
    } else if (h->ThrowOutBikeDriverState().Running()) {
        // When throwing the rider off was all that was wanted, the ride ends here instead of going
        // on to the seat.
        if (onlyThrowOutDriver) Stop();
    } else if (h->GetOnBikeState().Running()) {
        // The first 40% of the animation plays on the spot: in a state lasting 2 s the move to the
        // seat starts after 0.8 s.
        if (NormalizedTime(h->GetOnBikeState(), anim) > MoveFrom)
            if (Engine::Transform* seat = SideSitPoint()) MoveTowards(*seat, MoveSpeed, TurnSpeed);
    } else if (h->SittingOnBikeState().Running()) {
        TakeSeat();
    } else if (h->GetOffBikeState().Running()) {
        if (NormalizedTime(h->GetOffBikeState(), anim) > MoveFrom)
            if (Engine::Transform* handle = SideHandleTrigger()) MoveTowards(*handle, MoveSpeed, TurnSpeed);
        // EmptyOff is neither AI nor Player, so TakeSeat treats the bike as free for the next
        // rider.
        if (VehicleComponents* vehicle = vehicleComponents.Get())
            if (AIVehicle* ai = vehicle->aiVehicle.Get()) ai->vehicleStatus = VehicleStatus::EmptyOff;
        ShowOnFoot();
    } else if (!GetUseVehicleParameter()) {
        SetVehicled(false, vehicleComponents.Get());
    }
}

// The hands take both position and rotation from the grips; the feet take position alone from the
// pedals.
void BikeDriver::OnAnimatorIK(int /*layerIndex*/) {
    if (!SittingInVehicle()) return;
    Engine::Animator* anim = animator.Get();
    const VehicleComponents* vehicle = vehicleComponents.Get();
    if (!anim || !vehicle) return;
    Reach(*anim, Engine::AvatarIKGoal::LeftHand, vehicle->leftHandle.Get(), true);
    Reach(*anim, Engine::AvatarIKGoal::RightHand, vehicle->rightHandle.Get(), true);
    Reach(*anim, Engine::AvatarIKGoal::LeftFoot, vehicle->leftPedal.Get(), false);
    Reach(*anim, Engine::AvatarIKGoal::RightFoot, vehicle->rightPedal.Get(), false);
}

}  // namespace App::Vehicles

/*
 * Fills in the shared riding steps for bicycles: which animator states and flag to use, which side
 * to get on from, and where hands and feet go. SetVehicled picks the side when the character is
 * bound and stores it as the animator handler's mirror flag; GetOnHandle reads that flag back, so
 * handle and animation agree. Without a handler the states are null and the flag reads false, and
 * the base then treats the character as not seated.
 */
#include "game/vehicles/BicycleDriver.h"

#include "engine/anim/Animator.h"
#include "engine/core/Transform.h"
#include "game/player/PlayerAnimatorHandler.h"

namespace App::Vehicles {

const AnimatorState* BicycleDriver::GetSittingState() const {
    const Player::PlayerAnimatorHandler* h = Handler();
    return h ? &h->SittingOnBicycleState() : nullptr;
}

const AnimatorState* BicycleDriver::GetThrowOutDriverState() const {
    const Player::PlayerAnimatorHandler* h = Handler();
    return h ? &h->ThrowOutBicycleDriverState() : nullptr;
}

const AnimatorState* BicycleDriver::GetOnState() const {
    const Player::PlayerAnimatorHandler* h = Handler();
    return h ? &h->GetOnBicycleState() : nullptr;
}

const AnimatorState* BicycleDriver::GetOffState() const {
    const Player::PlayerAnimatorHandler* h = Handler();
    return h ? &h->GetOffBicycleState() : nullptr;
}

bool BicycleDriver::GetUseVehicleParameter() const {
    const Player::PlayerAnimatorHandler* h = Handler();
    return h && h->UseBicycle();
}

void BicycleDriver::SetUseVehicleParameter(bool useVehicle) {
    if (Player::PlayerAnimatorHandler* h = Handler()) h->SetUseBicycle(useVehicle);
}

void BicycleDriver::SetVehicled(bool vehicled, VehicleComponents* vehicle) {
    // The base runs first, and Run calls this after setting its own mirror flag, so the choice
    // made below replaces the one from Run.
    StreetVehicleDriver::SetVehicled(vehicled, vehicle);
    if (!vehicled || !vehicle) return;
    // Whichever handle was touched, the character gets on from the side it is nearer.
    const Engine::Transform* left = vehicle->handleTrigger.Get();
    const Engine::Transform* right = vehicle->rightHandleTrigger.Get();
    // Without both handles there is nothing to compare, and the mirror flag stays as it was.
    if (!left || !right) return;
    const Engine::Vec3 at = GetTransform().Position();
    // At 0.6 m from the right handle and 1.4 m from the left this is true and the animation is
    // mirrored; equal distances give the left.
    const bool fromRight = glm::distance(at, right->Position()) < glm::distance(at, left->Position());
    if (Player::PlayerAnimatorHandler* h = Handler()) h->SetMirrorGetInVehicle(fromRight);
}

Engine::Transform* BicycleDriver::GetOnHandle() const {
    const VehicleComponents* vehicle = vehicleComponents.Get();
    if (!vehicle) return nullptr;
    const Player::PlayerAnimatorHandler* h = Handler();
    // A mirrored entry on a bicycle without a right handle falls back to the main one.
    if (h && h->MirrorGetInVehicle() && vehicle->rightHandleTrigger) return vehicle->rightHandleTrigger.Get();
    return vehicle->handleTrigger.Get();
}

void BicycleDriver::BeforeFrame() {
    Player::PlayerAnimatorHandler* h = Handler();
    const VehicleComponents* vehicle = vehicleComponents.Get();
    // The sitting pose is blended by a value of the vehicle, so it has to be passed on again after
    // a change of bicycle.
    if (h && vehicle) h->SetSItOnBicycleBlend(vehicle->sittingBlend);
}

void BicycleDriver::PlaceLimbs(Engine::Animator& animator, const VehicleComponents& vehicle) {
    HoldHandles(animator, vehicle);
    // The same upward offset is given to both feet. A missing pedal skips only its own foot.
    const Engine::Vec3 raise(0.0f, PedalRaise, 0.0f);
    if (const Engine::Transform* left = vehicle.leftPedal.Get())
        Reach(animator, Engine::AvatarIKGoal::LeftFoot, *left, false, raise);
    if (const Engine::Transform* right = vehicle.rightPedal.Get())
        Reach(animator, Engine::AvatarIKGoal::RightFoot, *right, false, raise);
}

}  // namespace App::Vehicles

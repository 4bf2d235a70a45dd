/*
 * Drives an officer on foot by turning a body target into walking orders, an investigation pose
 * and finally boarding. Update handles arrival, the end of a pose, pose switching, searching and
 * the way back in that order, so a target found in the search step keeps the officer from heading
 * for the vehicle in the same frame. DeathTarget links these steps, and the animator's investigate
 * flag remembers that the officer has arrived. Update does nothing until Awake has found the
 * walker, the animator and the character's root.
 */
#include "game/ai/PoliceAIModule.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "game/ai/DeathEnemiesMonitor.h"
#include "game/ai/NavmeshWalker.h"
#include "game/ai/PoliceCarAI.h"
#include "game/core/ComponentLookupExtensions.h"
#include "game/core/ServiceLocator.h"
#include "game/player/PlayerAnimatorHandler.h"
#include "game/player/VehicleHandleSensor.h"
#include "game/vehicles/BikeDriver.h"
#include "game/vehicles/CarDriver.h"
#include "game/vehicles/VehicleComponents.h"

namespace App::AI {

namespace {
// How long the officer stays in one investigation pose: a uniform draw in this range, seconds.
constexpr float PoseMin = 4.0f;
constexpr float PoseMax = 6.0f;
}  // namespace

// The walker is looked up on this module's own object, the other components on the character's
// root. Without a root they stay empty, and Update then returns early.
void PoliceAIModule::Awake() {
    walker.Reset(GetComponentSafe<NavmeshWalker>(*this));
    deathEnemiesMonitor.Reset(ServiceLocator::Get<DeathEnemiesMonitor>());
    Engine::Transform* root = ComponentsRoot();
    if (!root) return;
    const Engine::GameObject& character = root->GetGameObject();
    animatorHandler.Reset(GetComponentSafe<Player::PlayerAnimatorHandler>(character));
    carDriver.Reset(GetComponentSafe<Vehicles::CarDriver>(character));
    bikeDriver.Reset(GetComponentSafe<Vehicles::BikeDriver>(character));
    vehicleHandleSensor.Reset(GetComponentInChildrenSafe<Player::VehicleHandleSensor>(character, true));
}

float PoliceAIModule::PoseDuration() { return GetWorld().GetRandom().Range(PoseMin, PoseMax); }

// Takes over the body the patrol car was heading for, so the officer needs no search of his own
// after getting out. With no vehicle or no valid body there, finding one is left to the timed
// search in Update.
void PoliceAIModule::OnEnable() {
    Vehicles::VehicleComponents* vehicle = myVehicle.Get();
    if (!vehicle) return;
    if (Player::VehicleHandleSensor* sensor = vehicleHandleSensor.Get()) sensor->SetTargetHandle(vehicle->handleTrigger.Get());
    if (const PoliceCarAI* car = vehicle->GetComponent<PoliceCarAI>()) DeathTarget = car->DeathTarget;
    if (!DeathTarget.IsValid()) return;
    if (NavmeshWalker* w = walker.Get()) w->FollowTransform(this, DeathTarget.TargetTransform(), NavmeshWalkerSpeed::Walk, -1.0f);
}

// Leaves myVehicle set, so an officer who is enabled again still knows where to return.
void PoliceAIModule::OnDisable() {
    if (NavmeshWalker* w = walker.Get()) w->Stop();
    if (Player::PlayerAnimatorHandler* animator = animatorHandler.Get()) animator->SetInvestigate(false);
    // The member DeathTarget hides the type of the same name inside this class, so the type needs
    // its full qualification.
    DeathTarget = ::App::AI::DeathTarget();
    openDoorsTimer.Stop();
    checkDeathsTimer.Stop();
}

// Goes further than OnDisable: the vehicle is forgotten too, and the officer starts again without
// one.
void PoliceAIModule::ResetStates() {
    if (Player::PlayerAnimatorHandler* animator = animatorHandler.Get()) animator->SetInvestigate(false);
    myVehicle.Reset();
    DeathTarget = ::App::AI::DeathTarget();
    openDoorsTimer.Stop();
    checkDeathsTimer.Stop();
    blendInvestigateTimer.Stop();
}

void PoliceAIModule::Update() {
    Player::PlayerAnimatorHandler* animator = animatorHandler.Get();
    NavmeshWalker* w = walker.Get();
    Engine::Transform* root = ComponentsRoot();
    if (!animator || !w || !root) return;

    bool valid = DeathTarget.IsValid();
    // The investigate flag keeps this from running again while the officer stands at the body;
    // otherwise the pose would be drawn anew and its timer restarted each frame.
    if (valid && !animator->Investigate()) {
        const Engine::Transform* body = DeathTarget.TargetTransform();
        if (body && Engine::Math::Distance(body->Position(), root->Position()) <= InvestigateDistance) {
            // The first pose is set outright, with no crossfade, before the animation is switched
            // on. Later changes go through BlendTo.
            animator->InvestigateBlend().ForceValue(GetWorld().GetRandom().Range(0, 2) == 0 ? 0.0f : 1.0f);
            animator->SetInvestigate(true);
            w->Stop();
            blendInvestigateTimer.Run(PoseDuration());
        }
    }
    if (!valid && animator->Investigate()) {
        animator->SetInvestigate(false);
        DeathTarget = ::App::AI::DeathTarget();
        blendInvestigateTimer.Stop();
    }
    if (blendInvestigateTimer.Done()) {
        blendInvestigateTimer.Run(PoseDuration());
        AutoBlend& blend = animator->InvestigateBlend();
        // This module gives the blend exactly 0 or 1, so an equality test is enough to pick the
        // other pose: a target of 0 becomes 1, and 1 becomes 0.
        blend.BlendTo(blend.TargetValue() == 0.0f ? 1.0f : 0.0f);
    }
    // Ticked whether or not a body is being investigated, so a crossfade that has begun still
    // finishes after the pose ends.
    if (!animator->InvestigateBlend().Done()) animator->InvestigateBlend().Tick(GetWorld().GetTime().DeltaTime());

    if (!valid) {
        // The first pass without a body merely starts the clock, so the first search comes 3 s
        // later. Until one succeeds, the officer is already on his way to the vehicle.
        if (!checkDeathsTimer.Running()) checkDeathsTimer.Run(SearchInterval);
        if (checkDeathsTimer.Done()) {
            checkDeathsTimer.Run(SearchInterval);
            if (const DeathEnemiesMonitor* monitor = deathEnemiesMonitor.Get())
                DeathTarget = monitor->FindAnyTarget(root->Position(), SearchDistance);
            valid = DeathTarget.IsValid();
            if (valid) w->FollowTransform(this, DeathTarget.TargetTransform(), NavmeshWalkerSpeed::Run, -1.0f);
        }
    }
    if (valid) return;
    ReturnToVehicle(*w);
}

void PoliceAIModule::ReturnToVehicle(NavmeshWalker& w) {
    Vehicles::VehicleComponents* vehicle = myVehicle.Get();
    if (!vehicle) return;
    Engine::Transform* handle = vehicle->handleTrigger.Get();
    // Called each frame while there is no body, so the walking order is given just when the walker
    // is heading somewhere else.
    if (w.TargetTransform() != handle) w.FollowTransform(this, handle, NavmeshWalkerSpeed::Walk, -1.0f);
    // The cast gives both branches the common driver type; without it the two unrelated pointer
    // types could not share one conditional expression.
    Vehicles::AbstractVehicleDriver* driver = vehicle->type == Vehicles::VehicleType::Bike
                                                  ? static_cast<Vehicles::AbstractVehicleDriver*>(bikeDriver.Get())
                                                  : carDriver.Get();
    if (!driver || !driver->Runnable(true) || !vehicle->OpenableVelocity()) return;
    // Boarding takes at least two passes: the first that finds the driver runnable starts the 0.8
    // s delay, and a later one, once it has elapsed, stops the walker and boards. Stopping the
    // timer makes the next boarding wait the full delay again.
    if (openDoorsTimer.Done()) {
        w.Stop();
        driver->Run(true, true, false);
        openDoorsTimer.Stop();
        return;
    }
    if (w.TargetTransform() != handle) w.FollowTransform(this, handle, NavmeshWalkerSpeed::Walk, -1.0f);
    if (!openDoorsTimer.Running()) openDoorsTimer.Run(OpenDoorsDelay);
}

}  // namespace App::AI

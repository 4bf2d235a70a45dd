/*
 * Runs the automatic walk to a vehicle's handle as an on/off state. NavigateTo enables the walker,
 * the agent and this component and disables the obstacle; Interrupt reverses that. In between,
 * Update waits for the handle to be triggered or the time limit to pass, and either one ends the
 * walk and raises OnReachTargetHandle.
 */
#include "game/player/PlayerNavigator.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavMeshObstacle.h"
#include "game/ai/NavmeshWalker.h"
#include "game/core/ComponentLookupExtensions.h"
#include "game/player/VehicleHandleSensor.h"
#include "game/player/VehicleSensor.h"
#include "game/vehicles/VehicleComponents.h"

namespace App::Player {

void PlayerNavigator::Awake() {
    agent.Reset(GetComponentSafe<Engine::NavMeshAgent>(*this));
    obstacle.Reset(GetComponentSafe<Engine::NavMeshObstacle>(*this));
    walker.Reset(GetComponentInChildrenSafe<AI::NavmeshWalker>(*this, true));
    vehicleHandleSensor.Reset(GetComponentInChildrenSafe<VehicleHandleSensor>(*this, true));
    playerCarSensor.Reset(GetComponentInChildrenSafe<VehicleSensor>(*this, true));
    // Nothing to do until a walk starts; the agent must not fight the locomotion meanwhile.
    if (!navigating) {
        // Skipped when a walk was started before Awake ran, which would otherwise be switched off
        // here.
        if (agent) agent->SetEnabled(false);
        SetEnabled(false);
    }
}

void PlayerNavigator::NavigateToVehicle() {
    VehicleSensor* sensor = playerCarSensor.Get();
    if (!sensor || !sensor->Triggered()) return;
    Vehicles::VehicleComponents* car = sensor->Components();
    if (!car || !car->handleTrigger) return;
    NavigateTo(car->handleTrigger.Get());
    // Update ends the walk on TargetTriggered, so the sensor must be told which handle counts;
    // NavigateTo alone does not tell it.
    if (VehicleHandleSensor* handles = vehicleHandleSensor.Get()) handles->SetTargetHandle(car->handleTrigger.Get());
}

void PlayerNavigator::NavigateTo(Engine::Transform* newTarget) {
    target.Reset(newTarget);
    navigating = true;
    if (AI::NavmeshWalker* w = walker.Get()) {
        w->FollowTransform(this, newTarget, AI::NavmeshWalkerSpeed::RunFast, -1.0f);
        w->SetEnabled(true);
    }
    if (agent) agent->SetEnabled(true);
    // Agent and obstacle belong to the same object and trade places: the obstacle is off while the
    // agent steers and returns in Interrupt.
    if (obstacle) obstacle->SetEnabled(false);
    SetEnabled(true);
    preventInterruptTimer.Run(GracePeriod);
    interruptTimer.Run(TimeLimit);
}

void PlayerNavigator::Update() {
    const VehicleHandleSensor* handles = vehicleHandleSensor.Get();
    const bool reached = handles && handles->TargetTriggered();
    if (!interruptTimer.Done() && !reached) return;
    // Forced, so that a handle reached within the grace period still ends the walk. The state is
    // cleared before the event, so a listener may start a new walk.
    Interrupt(true);
    OnReachTargetHandle.Invoke();
}

// Without force, a call during the first half second is ignored: at 0.3 s Interrupt(false) leaves
// the walk running and Interrupt(true) ends it. OnReachTargetHandle is not raised from here.
void PlayerNavigator::Interrupt(bool force) {
    if (!navigating) return;
    if (!force && preventInterruptTimer.InProgress()) return;
    interruptTimer.Stop();
    target.Reset();
    navigating = false;
    if (walker) walker->SetEnabled(false);
    if (agent) agent->SetEnabled(false);
    if (obstacle) obstacle->SetEnabled(true);
    SetEnabled(false);
}

}  // namespace App::Player

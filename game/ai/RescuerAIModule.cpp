/*
 * Sends a paramedic to a body, holds a treatment pose there, restores the body's health part-way
 * through, and then looks for the next body or walks back to the vehicle. Update is the state
 * machine: healTimer marks a treatment under way, treated names its patient, and revived tells a
 * success from a lost body. While treatment lasts, Update returns before searching or walking.
 * WayToDoor supplies the walking target for the return, which is either the door handle or a
 * corner of the vehicle to go round first.
 */
#include "game/ai/RescuerAIModule.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "game/ai/AmbulanceAI.h"
#include "game/ai/DeathEnemiesMonitor.h"
#include "game/ai/NavmeshWalker.h"
#include "game/ai/ServicesReport.h"
#include "game/core/ComponentLookupExtensions.h"
#include "game/core/Health.h"
#include "game/core/ServiceLocator.h"
#include "game/player/PlayerAnimatorHandler.h"
#include "game/player/VehicleHandleSensor.h"
#include "game/vehicles/CarDriver.h"
#include "game/vehicles/VehicleComponents.h"

namespace App::AI {

void RescuerAIModule::Awake() {
    ServicesReport::Register(GetWorld());
    walker.Reset(GetComponentSafe<NavmeshWalker>(*this));
    deathEnemiesMonitor.Reset(ServiceLocator::Get<DeathEnemiesMonitor>());
    Engine::Transform* root = ComponentsRoot();
    if (!root) return;
    const Engine::GameObject& character = root->GetGameObject();
    animatorHandler.Reset(GetComponentSafe<Player::PlayerAnimatorHandler>(character));
    carDriver.Reset(GetComponentSafe<Vehicles::CarDriver>(character));
    vehicleHandleSensor.Reset(GetComponentInChildrenSafe<Player::VehicleHandleSensor>(character, true));
}

// Stays true after the time is up, until EndTreatment stops the timer; Update needs that to reach
// its closing step.
bool RescuerAIModule::Treating() const { return healTimer.Running(); }

void RescuerAIModule::OnEnable() {
    Vehicles::VehicleComponents* vehicle = myVehicle.Get();
    if (!vehicle) return;
    if (Player::VehicleHandleSensor* sensor = vehicleHandleSensor.Get()) sensor->SetTargetHandle(vehicle->handleTrigger.Get());
    if (const AmbulanceAI* ambulance = vehicle->GetComponent<AmbulanceAI>()) DeathTarget = ambulance->DeathTarget;
    if (!DeathTarget.IsValid()) return;
    if (NavmeshWalker* w = walker.Get()) w->FollowTransform(this, DeathTarget.TargetTransform(), NavmeshWalkerSpeed::Run, -1.0f);
}

void RescuerAIModule::OnDisable() {
    if (NavmeshWalker* w = walker.Get()) w->Stop();
    EndTreatment();
    DeathTarget = ::App::AI::DeathTarget();
    openDoorsTimer.Stop();
    checkDeathsTimer.Stop();
}

// Unlike OnDisable, this also forgets the vehicle and sets the count of revived bodies back to
// zero.
void RescuerAIModule::ResetStates() {
    EndTreatment();
    revivedCount = 0;
    myVehicle.Reset();
    DeathTarget = ::App::AI::DeathTarget();
    openDoorsTimer.Stop();
    checkDeathsTimer.Stop();
}

// Clears timer, patient, flag and pose together, so nothing of one treatment leaks into the next.
// Also called when none is under way.
void RescuerAIModule::EndTreatment() {
    healTimer.Stop();
    treated.Reset();
    revived = false;
    if (Player::PlayerAnimatorHandler* animator = animatorHandler.Get()) animator->SetRescue(false);
}

// Overwrites DeathTarget even when nothing is found, which leaves it invalid and lets Update go on
// to the vehicle.
void RescuerAIModule::SearchAndFollow(NavmeshWalker& w) {
    const Engine::Transform* root = ComponentsRoot();
    const DeathEnemiesMonitor* monitor = deathEnemiesMonitor.Get();
    DeathTarget = monitor && root ? monitor->FindHealthTarget(root->Position(), SearchDistance) : ::App::AI::DeathTarget();
    if (DeathTarget.IsValid()) w.FollowTransform(this, DeathTarget.TargetTransform(), NavmeshWalkerSpeed::Run, -1.0f);
}

void RescuerAIModule::Update() {
    Player::PlayerAnimatorHandler* animator = animatorHandler.Get();
    NavmeshWalker* w = walker.Get();
    Engine::Transform* root = ComponentsRoot();
    if (!animator || !w || !root) return;

    if (DeathTarget.IsValid() && !Treating()) {
        const Engine::Transform* body = DeathTarget.TargetTransform();
        if (body && Engine::Math::Distance(body->Position(), root->Position()) <= TreatDistance) {
            animator->SetRescue(true);
            w->Stop();
            healTimer.Run(TreatmentDuration);
            // A target without a Health leaves treated empty; the pose then runs its time and
            // nobody is revived.
            treated.Reset(DeathTarget.Health());
            revived = false;
        }
    }
    // Only the body this treatment is for comes back, half-way through it.
    Health* patient = treated.Get();
    // The target must still be the patient the timer was started for, or progress made on one body
    // would revive another.
    if (patient && DeathTarget.Health() == patient && DeathTarget.IsValid() && healTimer.InProgress() &&
        healTimer.GetProgress() > ReviveProgress) {
        patient->ResetHealth(RevivedHealth);
        revived = true;
        ++revivedCount;
    }
    if (Treating()) {
        // A body taken away or brought back by someone else ends the treatment at once; one this paramedic
        // brought back keeps it in the treatment pose until the time is up.
        const bool lost = !revived && !DeathTarget.IsValid();
        if (!healTimer.Done() && !lost) return;
        EndTreatment();
        // Looks for the next body at once instead of waiting for the search interval. If there is
        // none, this same frame goes on to the way back.
        SearchAndFollow(*w);
    }
    if (DeathTarget.HasHealth() && !DeathTarget.IsValid()) DeathTarget = ::App::AI::DeathTarget();
    if (!DeathTarget.IsValid()) {
        if (!checkDeathsTimer.Running()) checkDeathsTimer.Run(SearchInterval);
        if (checkDeathsTimer.Done()) {
            checkDeathsTimer.Run(SearchInterval);
            SearchAndFollow(*w);
        }
    }
    if (DeathTarget.IsValid()) return;
    ReturnToVehicle(*w);
}

void RescuerAIModule::ReturnToVehicle(NavmeshWalker& w) {
    Vehicles::VehicleComponents* vehicle = myVehicle.Get();
    if (!vehicle) return;
    Engine::Transform* handle = vehicle->handleTrigger.Get();
    // Worked out anew each frame, because the answer changes as the paramedic rounds the vehicle.
    // Moving the detour point to another corner keeps the same transform, so a new order is given
    // just on a change between point and handle.
    Engine::Transform* way = handle ? WayToDoor(*vehicle, *handle) : nullptr;
    if (w.TargetTransform() != way) w.FollowTransform(this, way, NavmeshWalkerSpeed::Walk, -1.0f);
    Vehicles::CarDriver* driver = carDriver.Get();
    if (!driver || !driver->Runnable(true) || !vehicle->OpenableVelocity()) return;
    if (openDoorsTimer.Done()) {
        w.Stop();
        driver->Run(true, true, false);
        openDoorsTimer.Stop();
        return;
    }
    if (!openDoorsTimer.Running()) openDoorsTimer.Run(OpenDoorsDelay);
}

// Returns the handle when the straight walk to it is clear, otherwise a point at a corner of the
// vehicle. Called repeatedly, it leads round the body one corner at a time. Without a box collider
// or a root there is nothing to measure, and the handle is used directly.
Engine::Transform* RescuerAIModule::WayToDoor(Vehicles::VehicleComponents& vehicle, Engine::Transform& handle) {
    const auto* box = vehicle.GetComponent<Engine::BoxCollider>();
    const Engine::Transform* root = ComponentsRoot();
    if (!box || !root) return &handle;
    Engine::Transform& car = vehicle.GetTransform();
    // In the vehicle's frame, about the middle of its body, on the ground plane.
    const Engine::Vec3 middle = box->Center();
    const Engine::Vec3 p = car.InverseTransformPoint(root->Position()) - middle;
    const Engine::Vec3 h = car.InverseTransformPoint(handle.Position()) - middle;
    const float blockX = box->Size().x * 0.5f + BodyClearance, blockZ = box->Size().z * 0.5f + BodyClearance;
    // Whether the straight walk from a to b meets the body (grown by a person's width).
    auto blocked = [blockX, blockZ](float ax, float az, float bx, float bz) {
        // t0 to t1 is the part of the walk inside the body on the axes handled so far, as
        // fractions of its length. With half sizes 1 and 2, a walk from (-3, 0) to (3, 0) is
        // inside from 0.33 to 0.67 on x and throughout on z, so it is blocked.
        float t0 = 0.0f, t1 = 1.0f;
        const float d[2] = {bx - ax, bz - az}, a[2] = {ax, az}, half[2] = {blockX, blockZ};
        for (int axis = 0; axis < 2; ++axis) {
            // A walk parallel to an axis cannot be divided by its zero length there. It is either
            // outside the body all the way, and so clear, or inside on this axis and limited by
            // the other alone.
            if (std::fabs(d[axis]) < 1e-6f) {
                if (std::fabs(a[axis]) >= half[axis]) return false;
                continue;
            }
            float enter = (-half[axis] - a[axis]) / d[axis], leave = (half[axis] - a[axis]) / d[axis];
            // Walking in the negative direction meets the far side first: from 3 to -3 with half
            // size 1 gives 0.67 and 0.33, which have to change places.
            if (enter > leave) std::swap(enter, leave);
            t0 = std::max(t0, enter);
            t1 = std::min(t1, leave);
            // No common stretch is left, so the walk passes by; merely touching a corner counts as
            // clear.
            if (t0 >= t1) return false;
        }
        return true;
    };
    if (!blocked(p.x, p.z, h.x, h.z)) return &handle;
    // Round the end of the vehicle nearer the door: to the corner on this side, then to the one on the door's.
    const float cornerX = box->Size().x * 0.5f + CornerClearance, cornerZ = box->Size().z * 0.5f + CornerClearance;
    // CornerClearance has to be larger than BodyClearance, or the corners would lie within the
    // grown body and walks to them would count as blocked.
    const float endZ = h.z >= 0.0f ? cornerZ : -cornerZ;
    const float farX = h.x >= 0.0f ? cornerX : -cornerX;
    const float nearX = p.x >= 0.0f ? cornerX : -cornerX;
    // Say the body is blocked to 1.5 by 2.5, corners are at 2 by 3, the door is at (-1.6, 0.5) and
    // the paramedic at (3, -1). The walk to (-2, 3) is blocked, so he goes to (2, 3) first. From
    // there (-2, 3) is clear, and from that corner the door is.
    const float x = blocked(p.x, p.z, farX, endZ) ? nearX : farX;
    // The point lives on the vehicle, and goes with it.
    Engine::GameObject* point = detourPoint.Get();
    // One point is reused from frame to frame; a new one is made when there is none or it hangs on
    // another vehicle.
    if (!point || point->GetTransform().Parent() != &car) {
        point = GetWorld().CreateObject("Paramedic Detour", &car);
        detourPoint.Reset(point);
    }
    // Subtracting middle.y cancels the collider's height, which puts the point level with the
    // vehicle's own origin.
    point->GetTransform().SetPosition(car.TransformPoint(middle + Engine::Vec3(x, -middle.y, endZ)));
    return &point->GetTransform();
}

}  // namespace App::AI

#include "game/ai/RescuerAIModule.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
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

void RescuerAIModule::ResetStates() {
    EndTreatment();
    revivedCount = 0;
    myVehicle.Reset();
    DeathTarget = ::App::AI::DeathTarget();
    openDoorsTimer.Stop();
    checkDeathsTimer.Stop();
}

void RescuerAIModule::EndTreatment() {
    healTimer.Stop();
    treated.Reset();
    revived = false;
    if (Player::PlayerAnimatorHandler* animator = animatorHandler.Get()) animator->SetRescue(false);
}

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
            treated.Reset(DeathTarget.Health());
            revived = false;
        }
    }
    // Only the body this treatment is for comes back, half-way through it.
    Health* patient = treated.Get();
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
    if (w.TargetTransform() != handle) w.FollowTransform(this, handle, NavmeshWalkerSpeed::Walk, -1.0f);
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

}  // namespace App::AI

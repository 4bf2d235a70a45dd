/*
 * Carries one ambulance through a rescue with three timers, all polled from Update.
 * checkDeathsTimer leads to CheckDeaths, which picks a body and starts brakeTimer; that timer, or
 * coming near the body, leads to PullOver, which starts getOutOffCarTimer, and its end leads to
 * LetParamedicOut. DeathTarget is the state they share: the later steps need it to be valid, and
 * losing it stops both later timers and the siren.
 */
#include "game/ai/AmbulanceAI.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/ai/DeathEnemiesMonitor.h"
#include "game/ai/RescuerAIModule.h"
#include "game/ai/ServicesReport.h"
#include "game/core/ComponentLookupExtensions.h"
#include "game/core/ServiceLocator.h"
#include "game/vehicles/CarDriver.h"
#include "game/vehicles/VehicleComponents.h"
#include "game/vehicles/car/AICarControl.h"
#include "game/vehicles/sirene/SireneController.h"
#include "game/vehicles/traffic/AIVehicle.h"

namespace App::AI {

void AmbulanceAI::Awake() {
    ServicesReport::Register(GetWorld());
    vehicleComponents.Reset(GetComponentSafe<Vehicles::VehicleComponents>(*this));
    ai.Reset(GetComponentSafe<Vehicles::AIVehicle>(*this));
    aICarControl.Reset(GetComponentSafe<Vehicles::AICarControl>(*this));
    deathEnemiesMonitor.Reset(ServiceLocator::Get<DeathEnemiesMonitor>());
    // A siren named by the designer is kept; otherwise inactive children are searched as well.
    if (!sirene) sirene.Reset(GetComponentInChildren<Vehicles::Sirene::SireneController>(true));
    checkDeathsTimer.Run(FirstBodyCheck);
}

bool AmbulanceAI::SirenOn() const {
    const Vehicles::Sirene::SireneController* bar = sirene.Get();
    return bar && bar->Running();
}

void AmbulanceAI::Siren(bool on) {
    Vehicles::Sirene::SireneController* bar = sirene.Get();
    // Asking for the state the siren is already in does nothing, so callers need not check first.
    if (!bar || bar->Running() == on) return;
    if (on) bar->Run();
    else bar->Stop();
}

void AmbulanceAI::Update() {
    // Done before the status test, so a driver who is not the traffic brain gets the vehicle too.
    HandOverToParamedic();
    Vehicles::AIVehicle* brain = ai.Get();
    if (!brain || brain->vehicleStatus != Vehicles::VehicleStatus::AI) {
        // The siren is switched off once, on the change away from AI driving; later frames leave
        // it alone.
        if (actived) Siren(false);
        actived = false;
        return;
    }
    actived = true;
    if (checkDeathsTimer.Done()) {
        checkDeathsTimer.Run(BodyCheckInterval);
        CheckDeaths();
    }
    GiveUpLostBody();
    if (DeathTarget.IsValid()) {
        const Engine::Transform* body = DeathTarget.TargetTransform();
        // With a body found by the first check at 6 s, braking is due at 18 s at the latest and
        // getting out 3 s after it. The running getOutOffCarTimer keeps nearness from restarting
        // that delay frame after frame.
        if (brakeTimer.Done() ||
            (!getOutOffCarTimer.Running() && body &&
             Engine::Math::Distance(body->Position(), GetTransform().Position()) <= PullOverDistance))
            PullOver();
    }
    if (getOutOffCarTimer.Done()) {
        getOutOffCarTimer.Stop();
        LetParamedicOut();
    }
}

void AmbulanceAI::HandOverToParamedic() {
    Vehicles::VehicleComponents* vehicle = vehicleComponents.Get();
    Engine::Transform* seated = vehicle ? vehicle->driver.Get() : nullptr;
    // Once each time someone takes the wheel.
    if (!seated) handedTo.Reset();
    if (!seated || seated == handedTo.Get()) return;
    handedTo.Reset(seated);
    auto* rescuer = seated->GetGameObject().GetComponentInChildren<RescuerAIModule>(true);
    if (rescuer && rescuer->myVehicle.Get() != vehicle) rescuer->myVehicle.Reset(vehicle);
}

void AmbulanceAI::GiveUpLostBody() {
    // An empty record has nothing to give up. HasHealth is asked too because a record whose object
    // is gone still holds that flag and must be cleared.
    if (!DeathTarget.TargetObject() && !DeathTarget.HasHealth()) return;
    if (DeathTarget.IsValid()) return;
    Vehicles::AIVehicle* brain = ai.Get();
    // The brain's target is cleared only while it is still this body, so a target set by someone
    // else survives.
    if (brain && brain->TargetTransform() == DeathTarget.TargetTransform()) brain->SetTargetTransform(nullptr);
    DeathTarget = ::App::AI::DeathTarget();
    brakeTimer.Stop();
    getOutOffCarTimer.Stop();
    Siren(false);
}

void AmbulanceAI::PullOver() {
    brakeTimer.Stop();
    if (Vehicles::AICarControl* drive = aICarControl.Get()) drive->ForceBrake(BrakeDuration);
    getOutOffCarTimer.Run(GetOutDelay);
}

void AmbulanceAI::LetParamedicOut() {
    Vehicles::VehicleComponents* vehicle = vehicleComponents.Get();
    Engine::Transform* seated = vehicle ? vehicle->driver.Get() : nullptr;
    if (!seated || !DeathTarget.IsValid()) return;
    if (auto* driver = seated->GetGameObject().GetComponent<Vehicles::CarDriver>()) driver->Stop();
}

void AmbulanceAI::CheckDeaths() {
    // A body still valid is kept, so the brake delay is not restarted by the next check.
    if (DeathTarget.IsValid()) return;
    Vehicles::AIVehicle* brain = ai.Get();
    const DeathEnemiesMonitor* monitor = deathEnemiesMonitor.Get();
    DeathTarget = monitor ? monitor->FindHealthTarget(GetTransform().Position(), BodySearchDistance)
                          : ::App::AI::DeathTarget();
    if (DeathTarget.IsValid()) {
        if (brain) brain->SetTargetTransform(DeathTarget.TargetTransform());
        brakeTimer.Run(BrakeDelay);
        getOutOffCarTimer.Stop();
        Siren(true);
        return;
    }
    DeathTarget = ::App::AI::DeathTarget();
    if (brain) brain->SetTargetTransform(nullptr);
    brakeTimer.Stop();
    getOutOffCarTimer.Stop();
    Siren(false);
}

}  // namespace App::AI

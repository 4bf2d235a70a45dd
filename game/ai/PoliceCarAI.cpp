/*
 * Steers an AI-driven patrol vehicle towards a body or a wanted player, brakes it and lets its
 * officer out. Update chains three timers: checkDeathsTimer triggers the search, brakeTimer limits
 * the drive to a body, and getOutOffCarTimer separates braking from getting out. DeathTarget stays
 * set afterwards, so that the officer's own module can copy it when it is enabled. A vehicle
 * without a light bar or brakes still runs through the same steps.
 */
#include "game/ai/PoliceCarAI.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "game/ai/AIScanner.h"
#include "game/ai/CrimeManager.h"
#include "game/ai/DeathEnemiesMonitor.h"
#include "game/core/ComponentLookupExtensions.h"
#include "game/core/ServiceLocator.h"
#include "game/player/PlayerModel.h"
#include "game/vehicles/BikeDriver.h"
#include "game/vehicles/CarDriver.h"
#include "game/vehicles/IStoppableVehicle.h"
#include "game/vehicles/VehicleComponents.h"
#include "game/vehicles/sirene/SireneController.h"
#include "game/vehicles/traffic/AIVehicle.h"

namespace App::AI {

void PoliceCarAI::Awake() {
    vehicleComponents.Reset(GetComponentSafe<Vehicles::VehicleComponents>(*this));
    ai.Reset(GetComponentSafe<Vehicles::AIVehicle>(*this));
    stoppableVehicle.Reset(GetComponent<Vehicles::IStoppableVehicle>());
    if (!stoppableVehicle) LogComponentMissing("on", "IStoppableVehicle", Name());
    scanner.Reset(GetComponentInChildrenSafe<AIScanner>(*this));
    deathEnemiesMonitor.Reset(ServiceLocator::Get<DeathEnemiesMonitor>());
    crimeManager.Reset(ServiceLocator::Get<CrimeManager>());
    player = ServiceLocator::GetPlayerModel();
    if (!sirene) sirene.Reset(GetComponentInChildren<Vehicles::Sirene::SireneController>(true));
    checkDeathsTimer.Run(FirstBodyCheck);
}

// Acts just on a change, so PullOver and CheckDeaths can ask for the siren again without
// restarting a running light bar.
void PoliceCarAI::Siren(bool on) {
    Vehicles::Sirene::SireneController* bar = sirene.Get();
    if (!bar || bar->Running() == on) return;
    if (on) bar->Run();
    else bar->Stop();
}

bool PoliceCarAI::PursuesPlayer() const {
    const CrimeManager* crime = crimeManager.Get();
    const AIScanner* eyes = scanner.Get();
    return crime && eyes && crime->StarCount() > PursuitStars && eyes->HasTrackToPlayer;
}

void PoliceCarAI::Update() {
    Vehicles::AIVehicle* brain = ai.Get();
    // Once the traffic brain no longer drives, the siren is switched off a single time, on the
    // frame where actived falls. Later frames leave the light bar alone.
    if (!brain || brain->vehicleStatus != Vehicles::VehicleStatus::AI) {
        if (actived) Siren(false);
        actived = false;
        return;
    }
    actived = true;
    if (checkDeathsTimer.Done()) {
        checkDeathsTimer.Run(BodyCheckInterval);
        CheckDeaths();
    }
    bool pullOver = false;
    if (DeathTarget.IsValid()) {
        const Engine::Transform* body = DeathTarget.TargetTransform();
        // A body found at 0 s and never reached makes the vehicle brake at 12 s and the officer
        // get out at 15 s. If it comes within 13 m at 4 s, these happen at 4 s and 7 s. The check
        // on getOutOffCarTimer keeps a vehicle that is already near from restarting the countdown
        // each frame.
        pullOver = brakeTimer.Done() ||
                   (!getOutOffCarTimer.Running() && body &&
                    Engine::Math::Distance(body->Position(), GetTransform().Position()) <= PullOverDistance);
    }
    if (!pullOver) pullOver = PursuesPlayer() && !getOutOffCarTimer.Running();
    if (pullOver) PullOver();
    if (getOutOffCarTimer.Done()) {
        getOutOffCarTimer.Stop();
        LetOfficerOut();
    }
}

// Stopping brakeTimer keeps the time limit from causing a second stop for the same body. The brake
// is asked to hold for 5 s and the officer leaves after 3 s, so it outlasts his getting out.
void PoliceCarAI::PullOver() {
    brakeTimer.Stop();
    if (Vehicles::IStoppableVehicle* brakes = stoppableVehicle.Get()) brakes->ForceBrake(BrakeDuration);
    getOutOffCarTimer.Run(GetOutDelay);
    Siren(true);
}

void PoliceCarAI::LetOfficerOut() {
    Vehicles::VehicleComponents* vehicle = vehicleComponents.Get();
    Engine::Transform* officer = vehicle ? vehicle->driver.Get() : nullptr;
    // The reason for stopping is checked again, since the body or the player's track can be lost
    // during the 3 s wait. The officer then stays in.
    if (!officer || !(DeathTarget.IsValid() || PursuesPlayer())) return;
    Engine::GameObject& character = officer->GetGameObject();
    Vehicles::AbstractVehicleDriver* driver =
        vehicle->type == Vehicles::VehicleType::Bike
            ? static_cast<Vehicles::AbstractVehicleDriver*>(character.GetComponent<Vehicles::BikeDriver>())
            : character.GetComponent<Vehicles::CarDriver>();
    if (driver) driver->Stop();
    const AIScanner* eyes = scanner.Get();
    // Passes the vehicle's sighting on, so the officer does not have to discover the player again
    // with his own scanner.
    if (eyes && eyes->HasTrackToPlayer)
        if (AIScanner* own = character.GetComponentInChildren<AIScanner>(true)) own->UpdateByOtherScanner(*eyes);
}

void PoliceCarAI::CheckDeaths() {
    // A body still valid is kept, even if another is nearer; replacing it would restart the 12 s
    // limit.
    if (DeathTarget.IsValid()) return;
    Vehicles::AIVehicle* brain = ai.Get();
    const DeathEnemiesMonitor* monitor = deathEnemiesMonitor.Get();
    DeathTarget = monitor ? monitor->FindAnyTarget(GetTransform().Position(), BodySearchDistance) : ::App::AI::DeathTarget();
    if (DeathTarget.IsValid()) {
        if (brain) brain->SetTargetTransform(DeathTarget.TargetTransform());
        brakeTimer.Run(BrakeDelay);
        // Cancels a countdown begun for the player, so the officer does not get out before the
        // vehicle has pulled over for the body.
        getOutOffCarTimer.Stop();
        Siren(true);
        return;
    }
    if (brain) brain->SetTargetTransform(nullptr);
    // During a pursuit the timers and siren belong to the stop for the player and must go on.
    // Otherwise a countdown left from a vanished body is cancelled here.
    if (PursuesPlayer()) return;
    brakeTimer.Stop();
    getOutOffCarTimer.Stop();
    Siren(false);
}

}  // namespace App::AI

/*
 * Works in two rhythms: a timed search picks the fire to fight, and the physics steps in between
 * act on that choice. CheckFires stores the pick in targetFire and hands its transform to the
 * traffic brain for steering; FixedUpdate reads targetFire back to brake, aim the turret and run
 * the cannon. The brain's vehicleStatus gates all of this, and actived remembers that the truck
 * was on duty, so the stand-down runs once after the brain loses the wheel.
 */
#include "game/ai/FiretruckAI.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/ai/FiresMonitor.h"
#include "game/ai/ServicesReport.h"
#include "game/core/ComponentLookupExtensions.h"
#include "game/core/ServiceLocator.h"
#include "game/vehicles/car/AICarControl.h"
#include "game/vehicles/firetruck/Cannon.h"
#include "game/vehicles/firetruck/TankTowerControl.h"
#include "game/vehicles/sirene/SireneController.h"
#include "game/vehicles/traffic/AIVehicle.h"
#include "game/weapons/FireManager.h"

namespace App::AI {

void FiretruckAI::Awake() {
    ServicesReport::Register(GetWorld());
    ai.Reset(GetComponentSafe<Vehicles::AIVehicle>(*this));
    aiCarControl.Reset(GetComponentSafe<Vehicles::AICarControl>(*this));
    towerControl.Reset(GetComponentInChildrenSafe<Vehicles::TankTowerControl>(*this, true));
    cannon.Reset(GetComponentInChildrenSafe<Vehicles::Cannon>(*this, true));
    firesMonitor.Reset(ServiceLocator::Get<FiresMonitor>());
    if (!sirene) sirene.Reset(GetComponentInChildren<Vehicles::Sirene::SireneController>(true));
    checkFiresTimer.Run(FireCheckInterval);
}

bool FiretruckAI::SirenOn() const {
    const Vehicles::Sirene::SireneController* bar = sirene.Get();
    return bar && bar->Running();
}

bool FiretruckAI::Spraying() const {
    const Vehicles::Cannon* water = cannon.Get();
    return water && water->Spraying();
}

// Acts on a change alone, so a search that finds the siren already in the wanted state does not
// run or stop it again.
void FiretruckAI::Siren(bool on) {
    Vehicles::Sirene::SireneController* bar = sirene.Get();
    if (!bar || bar->Running() == on) return;
    if (on) bar->Run();
    else bar->Stop();
}

// Holds on to a burning target even when another fire is nearer; the search runs once the target
// is out or gone. Finding nothing is passed on as null, which takes the old fire from the brain
// and silences the siren.
void FiretruckAI::CheckFires() {
    const Util::FireManager* current = targetFire.Get();
    if (current && current->IsInFire()) return;
    const FiresMonitor* monitor = firesMonitor.Get();
    Util::FireManager* fire = monitor ? monitor->FindFireWithinDistance(GetTransform().Position(), FireSearchDistance)
                                      : nullptr;
    // The monitor's list is a few seconds old: the fire just put out may still be on it.
    if (fire && !fire->IsInFire()) fire = nullptr;
    targetFire.Reset(fire);
    Vehicles::AIVehicle* brain = ai.Get();
    if (brain) brain->SetTargetTransform(fire ? &fire->GetTransform() : nullptr);
    Siren(fire != nullptr);
    // Nothing left to aim at: the turret goes back to rest.
    if (Vehicles::TankTowerControl* tower = towerControl.Get(); tower && !fire &&
                                                                tower->currentState == Vehicles::TankTowerState::Target)
        tower->currentState = Vehicles::TankTowerState::Home;
}

void FiretruckAI::FixedUpdate() {
    Vehicles::AIVehicle* brain = ai.Get();
    Vehicles::TankTowerControl* tower = towerControl.Get();
    Vehicles::Cannon* water = cannon.Get();
    if (!brain || brain->vehicleStatus != Vehicles::VehicleStatus::AI) {
        if (!actived) return;
        if (tower && tower->currentState == Vehicles::TankTowerState::Target) {
            tower->currentState = Vehicles::TankTowerState::Home;
            if (water) water->Clear();
        }
        Siren(false);
        actived = false;
        return;
    }
    actived = true;
    if (checkFiresTimer.Done()) {
        checkFiresTimer.Run(FireCheckInterval);
        CheckFires();
    }
    Util::FireManager* fire = targetFire.Get();
    if (!fire) {
        if (water) water->Clear();
        return;
    }
    const float d = Engine::Math::Distance(fire->GetTransform().Position(), GetTransform().Position());
    // Strictly nearer than 15: at 14.9 the truck brakes and sprays, at exactly 15 it does neither,
    // though the turret already tracks the fire. IsInFire is not asked here, so a fire that goes
    // out between two searches stays the target for up to about 2 seconds.
    const bool close = d < SprayDistance;
    if (close)
        if (Vehicles::AICarControl* drive = aiCarControl.Get()) drive->ForceBrake(BrakeDuration);
    if (water) water->Control(close);
    if (tower) {
        tower->targetTransform.Reset(&fire->GetTransform());
        tower->currentState = Vehicles::TankTowerState::Target;
    }
}

}  // namespace App::AI

/*
 * Takes a customer through a taxi job with checks made afresh on each Update, in a fixed order: is
 * the player still near, can the customer get in, then riding or waiting. The vehicle's body is
 * the switch for all of it: Release drops it together with the door, and Update then does nothing
 * until a new body is set. The door has to be set before the module is enabled, because OnEnable
 * passes it to the handle sensor.
 */
#include "game/ai/TaxiStopperAIModule.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/Rigidbody.h"
#include "game/ai/NavmeshWalker.h"
#include "game/core/ComponentLookupExtensions.h"
#include "game/core/ServiceLocator.h"
#include "game/levels/MissionManager.h"
#include "game/levels/TaxiSpot.h"
#include "game/levels/TaxiSpots.h"
#include "game/player/PlayerModel.h"
#include "game/player/VehicleHandleSensor.h"
#include "game/vehicles/CarDriver.h"

namespace App::AI {

void TaxiStopperAIModule::Awake() {
    walker.Reset(GetComponentSafe<NavmeshWalker>(*this));
    taxiSpots.Reset(ServiceLocator::Get<Missions::TaxiSpots>(false));
    missionManager.Reset(ServiceLocator::Get<Missions::MissionManager>(false));
    Engine::Transform* root = ComponentsRoot();
    if (!root) return;
    const Engine::GameObject& character = root->GetGameObject();
    agent.Reset(GetComponentSafe<Engine::NavMeshAgent>(character));
    carDriver.Reset(GetComponentSafe<Vehicles::CarDriver>(character));
    vehicleHandleSensor.Reset(GetComponentInChildrenSafe<Player::VehicleHandleSensor>(character, true));
}

bool TaxiStopperAIModule::Riding() const {
    const Vehicles::CarDriver* driver = carDriver.Get();
    return driver && driver->running;
}

void TaxiStopperAIModule::OnEnable() {
    if (Player::VehicleHandleSensor* sensor = vehicleHandleSensor.Get()) sensor->SetTargetHandle(targetHandle.Get());
}

// A customer still riding is taken out of the vehicle, so switching the module off does not leave
// it seated.
void TaxiStopperAIModule::OnDisable() {
    if (Vehicles::CarDriver* driver = carDriver.Get(); driver && driver->running) driver->Stop();
    if (NavmeshWalker* w = walker.Get()) w->Stop();
}

void TaxiStopperAIModule::ResetStates() {
    targetHandle.Reset();
    carBody.Reset();
    missionKey = -1;
}

// Keeps missionKey, unlike ResetStates, which also puts the key back to -1.
void TaxiStopperAIModule::Release() {
    carBody.Reset();
    targetHandle.Reset();
}

bool TaxiStopperAIModule::Stopped() const {
    const Engine::Rigidbody* body = carBody.Get();
    // Velocity times 3.6 turns m/s into km/h: 1 m/s gives 3.6, below StopSpeed, while 1.2 m/s
    // gives 4.32 and counts as moving. Without a body the answer is false.
    return body && Engine::Math::Magnitude(body->Velocity()) * 3.6f < StopSpeed;
}

void TaxiStopperAIModule::Update() {
    Engine::Rigidbody* body = carBody.Get();
    if (!body) return;
    Vehicles::CarDriver* driver = carDriver.Get();
    NavmeshWalker* w = walker.Get();
    const Engine::Transform* root = ComponentsRoot();
    if (!driver || !w || !root) return;
    const Engine::Vec3 vehicleAt = body->GetTransform().Position();

    const std::shared_ptr<Player::PlayerModel> model = ServiceLocator::GetPlayerModel();
    const Engine::Transform* player = model ? model->RootTransform.Get() : nullptr;
    // Measured from the vehicle, not from the customer, and applied to waiting and riding alike. A
    // missing player counts as having left.
    if (!player || Engine::Math::Distance(player->Position(), vehicleAt) > LeaveDistance) {
        if (driver->running) driver->Stop();
        Release();
        return;
    }
    // Comes before the mission check; if the job has lapsed by then, the running branch of a later
    // Update gets the customer out.
    if (driver->Runnable(true)) {
        driver->Run(false, true, true);
        return;
    }
    Missions::MissionManager* missions = missionManager.Get();
    const bool current = missions && missions->CompareMission(missionKey);
    Missions::TaxiSpots* spots = taxiSpots.Get();
    Missions::TaxiSpot* target = spots ? spots->TargetSpot() : nullptr;

    if (driver->running) {
        if (!current) {
            driver->Stop();
            Release();
            return;
        }
        // Only once seated: a customer still climbing in stays put.
        if (spots && spots->TargetIsDestination() && target && driver->SittingInVehicle() && Stopped() &&
            Engine::Math::Distance(target->GetTransform().Position(), root->Position()) <= BoardDistance) {
            driver->Stop();
            // The mission manager cannot be null here, since current is true only with one. The
            // vehicle is not released yet; that follows in a later Update, once the mission is no
            // longer current.
            missions->FinishMission(missionKey, true);
        }
        return;
    }
    if (!current) {
        Release();
        return;
    }
    Engine::Transform* handle = targetHandle.Get();
    if (handle && target && Stopped() &&
        Engine::Math::Distance(target->GetTransform().Position(), vehicleAt) <= BoardDistance) {
        if (w->TargetTransform() != handle) w->FollowTransform(this, handle, NavmeshWalkerSpeed::Walk, -1.0f);
    } else {
        // A vehicle that moves off or speeds up again halts the customer on its way to the door;
        // the walk resumes when the vehicle stands near the spot again.
        w->Stop();
    }
}

}  // namespace App::AI

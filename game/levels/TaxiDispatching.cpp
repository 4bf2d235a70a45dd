/*
 * Drives one vehicle's transport job from two timers polled in Update. While the player is at the
 * wheel, orderTimer leads to Order, which starts a mission and turns a spot into the waiting
 * customer's place. Once the customer is aboard, setDestinationTimer leads to SetDestination,
 * which moves the same mission on to its second spot and sets reward and time. missionKey ties the
 * steps together: work on a job goes ahead only while the mission manager still holds that key as
 * the current mission.
 */
#include "game/levels/TaxiDispatching.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "game/core/ComponentLookupExtensions.h"
#include "game/core/ServiceLocator.h"
#include "game/levels/MissionManager.h"
#include "game/levels/TaxiSpot.h"
#include "game/levels/TaxiSpots.h"
#include "game/vehicles/VehicleComponents.h"
#include "game/vehicles/traffic/AIVehicle.h"

namespace App::Missions {

namespace {
// Whole coins and whole half-minutes up from values that are whole in exact arithmetic (1000 m: 200 coins) stay
// where they are.
constexpr double Slack = 1e-6;
}  // namespace

// Five metres earn one coin and a started five count in full: 503 m gives 100.6, so 101 coins.
int32_t TaxiDispatching::RewardFor(float distance) {
    return static_cast<int32_t>(std::ceil(static_cast<double>(distance) / 5.0 - Slack));
}

// The 30 seconds at the end are a base that even a distance of 0 gets. 500 m gives 5 x 0.8 = 4
// half-minutes and 150 s; 510 m gives 4.08, rounded up to 5, and 180 s.
float TaxiDispatching::TimeFor(float distance) {
    return static_cast<float>(std::ceil(static_cast<double>(distance) / 100.0 * 0.8 - Slack) * 30.0 + 30.0);
}

void TaxiDispatching::Awake() {
    ai.Reset(GetComponentSafe<Vehicles::AIVehicle>(*this));
    vehicleComponents.Reset(GetComponentSafe<Vehicles::VehicleComponents>(*this));
    _body.Reset(GetComponentSafe<Engine::Rigidbody>(*this));
    // A scene without spots or missions (a test ground) has no transport jobs, and nothing to complain of.
    taxiSpots.Reset(ServiceLocator::Get<TaxiSpots>(false));
    missionManager.Reset(ServiceLocator::Get<MissionManager>(false));
}

bool TaxiDispatching::OnMission() const {
    const MissionManager* missions = missionManager.Get();
    return missions && missions->CompareMission(missionKey);
}

bool TaxiDispatching::CustomerAboard() const {
    const Vehicles::VehicleComponents* vehicle = vehicleComponents.Get();
    return vehicle && vehicle->passenger;
}

void TaxiDispatching::Update() {
    const Vehicles::AIVehicle* brain = ai.Get();
    // Leaving the wheel drops both waits, so they start from zero when the player returns. The
    // mission itself is not ended here.
    if (!brain || brain->vehicleStatus != Vehicles::VehicleStatus::Player) {
        orderTimer.Stop();
        setDestinationTimer.Stop();
        return;
    }
    // Handled before OnMission is asked, so a job that has just started already counts as current
    // below. When Order found no spot, the timer is stopped and no job is current, so the next
    // check starts a new wait: that is the retry.
    if (orderTimer.Done()) {
        orderTimer.Stop();
        Order();
    }
    const bool current = OnMission();
    if (!current && !orderTimer.Running()) orderTimer.Run(OrderDelay);
    const TaxiSpots* spots = taxiSpots.Get();
    const TaxiSpot* target = spots ? spots->TargetSpot() : nullptr;
    // isWaiter keeps this step from repeating: ActivateDestination clears it on the new target. If
    // no destination was found the pick-up spot is still the target, and the wait begins again.
    if (current && CustomerAboard() && !orderTimer.Running() && !setDestinationTimer.Running() && target &&
        target->isWaiter)
        setDestinationTimer.Run(DestinationDelay);
    if (setDestinationTimer.Done()) {
        setDestinationTimer.Stop();
        SetDestination();
    }
}

void TaxiDispatching::Order() {
    MissionManager* missions = missionManager.Get();
    TaxiSpots* spots = taxiSpots.Get();
    if (!missions || !spots) return;
    // Chosen before the job starts: with no spot far enough the player's current job stays as it was.
    TaxiSpot* spot = spots->GetRandomSpot(TaxiSpots::MinimalDistance);
    if (!spot) {
        // One flag serves both steps; it is cleared as soon as either finds a spot, so a later
        // shortage is logged again.
        if (!noSpotLogged)
            Engine::Log::Warning("TaxiDispatching on '" + Name() + "': no taxi spot lies farther than " +
                                 std::to_string(static_cast<int>(TaxiSpots::MinimalDistance)) +
                                 " m from the player; no job until there is one.");
        noSpotLogged = true;
        return;
    }
    noSpotLogged = false;
    // The callback keeps a Ref and asks it again when it runs, instead of holding the raw pointer
    // for the length of the mission. The mission has to start first because the spot and the map
    // calls below need its key.
    Engine::Ref<TaxiSpots> spotsRef(spots);
    missionKey = missions->StartMission(isAmbulance ? AmbulancePickUpText : TaxiPickUpText, [spotsRef] {
        if (TaxiSpots* s = spotsRef.Get()) s->ReleaseTarget();
    });
    const Vehicles::VehicleComponents* vehicle = vehicleComponents.Get();
    spots->ActivateWaiter(*spot, missionKey, _body.Get(), vehicle ? vehicle->passengerHandleTrigger.Get() : nullptr);
    pickUpSpot.Reset(spot);
    missions->SetMapTarget(missionKey, spot->GetTransform().Position(),
                           isAmbulance ? GUI::TargetCursorType::Ambulance : GUI::TargetCursorType::Taxi);
    missions->SetRemainTime(missionKey, OrderTime);
}

void TaxiDispatching::SetDestination() {
    MissionManager* missions = missionManager.Get();
    TaxiSpots* spots = taxiSpots.Get();
    // The job can end during the delay between boarding and this call, hence the second look at
    // the key.
    if (!missions || !spots || !missions->CompareMission(missionKey)) return;
    TaxiSpot* destination =
        isAmbulance ? spots->hospitalSpot.Get() : spots->GetRandomSpot(TaxiSpots::MinimalDistance);
    if (!destination) {
        // The customer stays aboard and the job as it was; the next try comes DestinationDelay later.
        if (!noSpotLogged)
            Engine::Log::Warning("TaxiDispatching on '" + Name() + "': no " +
                                 (isAmbulance ? std::string("hospital spot")
                                              : "taxi spot farther than " +
                                                    std::to_string(static_cast<int>(TaxiSpots::MinimalDistance)) +
                                                    " m from the player") +
                                 " to take the customer to; the destination waits until there is one.");
        noSpotLogged = true;
        return;
    }
    noSpotLogged = false;
    // A refused text change leaves before the target moves, so the pick-up spot stays active.
    if (!missions->SetJobText(missionKey, isAmbulance ? AmbulanceDestinationText : TaxiDestinationText)) return;
    // Reward and time are measured from the pick-up spot, not from where the vehicle is now; its
    // own position only stands in when that spot is gone.
    const TaxiSpot* from = pickUpSpot.Get();
    spots->ActivateDestination(*destination);
    const GUI::TargetCursorType cursor = isAmbulance ? GUI::TargetCursorType::Ambulance : GUI::TargetCursorType::Taxi;
    missions->SetMapTarget(missionKey, destination->GetTransform().Position(), cursor);
    const Engine::Vec3 start = from ? from->GetTransform().Position() : GetTransform().Position();
    const float d = Engine::Math::Distance(start, destination->GetTransform().Position());
    missions->SetRewards(missionKey, RewardFor(d));
    missions->SetRemainTime(missionKey, TimeFor(d));
}

}  // namespace App::Missions

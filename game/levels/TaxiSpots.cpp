/*
 * Keeps the list of spots and at most one target among them, the spot that is switched on for the
 * current job. Start turns all of them off; ActivateWaiter and later ActivateDestination each
 * release the old target, prepare the new spot and enable it. The key given with the waiter is
 * kept for the destination, so the waiter has to come first.
 */
#include "game/levels/TaxiSpots.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/data/RunReport.h"
#include "game/core/ServiceLocator.h"
#include "game/levels/TaxiDispatching.h"
#include "game/levels/TaxiSpot.h"
#include "game/player/PlayerModel.h"

namespace App::Missions {

void TaxiSpots::Awake() {
    // The section looks the component up in the world it is given instead of capturing this one,
    // and reports null when there is none.
    Engine::RunReport::AddSection(GetWorld(), ReportSection, [](Engine::World& world) {
        const TaxiSpots* taxiSpots = world.FindObjectOfType<TaxiSpots>();
        return taxiSpots ? taxiSpots->Report() : nlohmann::json(nullptr);
    });
    spots.clear();
    for (TaxiSpot* spot : GetGameObject().GetComponentsInChildren<TaxiSpot>(true)) spots.emplace_back(spot);
}

void TaxiSpots::Start() {
    for (const Engine::Ref<TaxiSpot>& spot : spots)
        if (TaxiSpot* s = spot.Get()) s->SetEnabled(false);
    if (TaxiSpot* hospital = hospitalSpot.Get()) hospital->SetEnabled(false);
}

bool TaxiSpots::TargetIsDestination() const {
    const TaxiSpot* target = targetSpot.Get();
    return target && !target->isWaiter;
}

// Setting the spot that is already the target leaves it enabled; passing null always switches the
// old one off.
void TaxiSpots::SetTarget(TaxiSpot* spot) {
    if (TaxiSpot* old = targetSpot.Get(); old && old != spot) old->SetEnabled(false);
    targetSpot.Reset(spot);
}

TaxiSpot* TaxiSpots::ActivateRandomWaiter(int32_t key, Engine::Rigidbody* vehicleBody, Engine::Transform* doorHandle,
                                          bool isAmbulance) {
    (void)isAmbulance;
    TaxiSpot* spot = GetRandomSpot(MinimalDistance);
    if (!spot) return nullptr;
    ActivateWaiter(*spot, key, vehicleBody, doorHandle);
    return spot;
}

void TaxiSpots::ActivateWaiter(TaxiSpot& spot, int32_t key, Engine::Rigidbody* vehicleBody,
                               Engine::Transform* doorHandle) {
    // Released through null even if the new spot is the old target: it is then disabled and
    // enabled again, which makes it forget its former customer. The fields are written before
    // SetEnabled so that the spot wakes with the new job's data.
    SetTarget(nullptr);
    missionKey = key;
    targetSpot.Reset(&spot);
    spot.vehicleBody.Reset(vehicleBody);
    spot.isWaiter = true;
    spot.missionKey = key;
    spot.doorHandle.Reset(doorHandle);
    spot.SetEnabled(true);
}

TaxiSpot* TaxiSpots::ActivateRandomDestination(bool isAmbulance) {
    // The old target is untouched until a spot is found.
    TaxiSpot* spot = isAmbulance ? hospitalSpot.Get() : GetRandomSpot(MinimalDistance);
    if (!spot) return nullptr;
    ActivateDestination(*spot);
    return spot;
}

void TaxiSpots::ActivateDestination(TaxiSpot& spot) {
    SetTarget(nullptr);
    targetSpot.Reset(&spot);
    spot.isWaiter = false;
    spot.missionKey = missionKey;
    spot.SetEnabled(true);
}

void TaxiSpots::ReleaseTarget() { SetTarget(nullptr); }

bool TaxiSpots::FarEnough(const TaxiSpot& spot, float minimalDistace) const {
    const std::shared_ptr<Player::PlayerModel> model = ServiceLocator::GetPlayerModel();
    const Engine::Transform* player = model ? model->RootTransform.Get() : nullptr;
    // Without a player there is nothing to measure from, so no spot qualifies and GetRandomSpot
    // returns nothing.
    if (!player) return false;
    return Engine::Math::Distance(spot.GetTransform().Position(), player->Position()) > minimalDistace;
}

TaxiSpot* TaxiSpots::GetRandomSpot(float minimalDistace) {
    const int count = static_cast<int>(spots.size());
    if (count == 0) return nullptr;
    Engine::Random& random = GetWorld().GetRandom();
    // Picks may repeat, and the limit keeps the search finite when everything is near: 20 spots
    // allow 25 picks. Drawing at random can also miss a lone distant spot, so null means none was
    // found this time; TaxiDispatching tries again later.
    for (int i = 0; i < FirstPicks + count; ++i) {
        TaxiSpot* spot = spots[static_cast<size_t>(random.Range(0, count))].Get();
        if (spot && FarEnough(*spot, minimalDistace)) return spot;
    }
    return nullptr;
}

nlohmann::json TaxiSpots::Report() const {
    nlohmann::json out;
    out["spots"] = spots.size();
    TaxiSpot* target = targetSpot.Get();
    out["target"] = target ? nlohmann::json(target->Name()) : nlohmann::json(nullptr);
    out["stage"] = !target ? "none" : target->isWaiter ? "pickUp" : "destination";
    out["customerWaiting"] = target && target->isWaiter && target->WaitingCustomer() != nullptr;
    // The job's vehicle: the one whose job is the current mission.
    bool aboard = false;
    // Stays false when no vehicle's job is the current mission.
    for (const TaxiDispatching* taxi : GetWorld().FindObjectsOfType<TaxiDispatching>())
        if (taxi->OnMission()) aboard = taxi->CustomerAboard();
    out["customerAboard"] = aboard;
    return out;
}

}  // namespace App::Missions

/*
 * Runs fire missions in a cycle: the order timer runs out, Order sets a car on fire and starts the
 * mission, and Update watches for failure or success. isTargeted marks a running mission,
 * targetFireManager its car and missionKey its entry in the mission manager. AfterStopMission,
 * handed over as the stop callback, empties the target, and only then can Update start the timer
 * again.
 */
#include "game/levels/FiretruckDispatching.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/core/ComponentLookupExtensions.h"
#include "game/core/Health.h"
#include "game/core/ServiceLocator.h"
#include "game/levels/MissionManager.h"
#include "game/player/PlayerModel.h"
#include "game/spawn/Despawner.h"
#include "game/spawn/VehicleSpawner.h"
#include "game/vehicles/traffic/AIVehicle.h"
#include "game/weapons/FireManager.h"

namespace App::Missions {

namespace {
// Whole coins and whole half-minutes up from values that are whole in exact arithmetic (500 m: 80 coins) stay
// where they are.
constexpr double Slack = 1e-6;
}  // namespace

// Rounds up to whole coins: 203 m gives 32.48, so 33.
int32_t FiretruckDispatching::RewardFor(float distance) {
    return static_cast<int32_t>(std::ceil(static_cast<double>(distance) / 5.0 * 0.8 - Slack));
}

// Rounds up to half-minutes and adds one more: 510 m gives 3.06, so 4 x 30 + 30 = 150 seconds.
float FiretruckDispatching::TimeFor(float distance) {
    return static_cast<float>(std::ceil(static_cast<double>(distance) / 100.0 * 0.6 - Slack) * 30.0 + 30.0);
}

void FiretruckDispatching::Awake() {
    ai.Reset(GetComponentSafe<Vehicles::AIVehicle>(*this));
    // A scene without the spawner or the missions (a test ground) has no fire missions, and nothing to complain of.
    vehicleSpawner.Reset(ServiceLocator::Get<Spawn::VehicleSpawner>(false));
    missionManager.Reset(ServiceLocator::Get<MissionManager>(false));
}

void FiretruckDispatching::OnDisable() { AbortMission(); }

void FiretruckDispatching::AbortMission() {
    if (MissionManager* missions = missionManager.Get()) missions->FinishMission(missionKey, false);
    isTargeted = false;
}

bool FiretruckDispatching::PlayerGone() {
    const std::shared_ptr<Player::PlayerModel> model = ServiceLocator::GetPlayerModel();
    Engine::GameObject* character = model ? model->CharacterObject.Get() : nullptr;
    if (!character) return true;
    // The health is cached and looked up again once the player has a different character object.
    if (!playerHealth || &playerHealth->GetGameObject() != character) playerHealth.Reset(character->GetComponent<Health>());
    Health* health = playerHealth.Get();
    // A character without a health component counts as alive.
    return health && health->Dead();
}

void FiretruckDispatching::Update() {
    MissionManager* missions = missionManager.Get();
    if (isTargeted) {
        if (!targetFireManager || PlayerGone()) AbortMission();
        // Each check tests isTargeted again because AbortMission clears it, so one frame gives the
        // mission up only once.
        if (isTargeted) {
            const std::shared_ptr<Player::PlayerModel> model = ServiceLocator::GetPlayerModel();
            const Engine::Transform* player = model ? model->RootTransform.Get() : nullptr;
            // Measured from the truck, not from the fire; at exactly 30 m the mission goes on.
            if (!player || Engine::Math::Distance(player->Position(), GetTransform().Position()) > LeaveDistance)
                AbortMission();
        }
        if (isTargeted && !(missions && missions->CompareMission(missionKey))) AbortMission();
    }
    const Vehicles::AIVehicle* brain = ai.Get();
    if (!brain || brain->vehicleStatus != Vehicles::VehicleStatus::Player) {
        // Leaving the wheel discards the countdown, so the full delay runs again on return;
        // whether a running mission goes on is decided by the checks above.
        orderTimer.Stop();
        return;
    }
    if (orderTimer.Done()) Order();
    // No countdown starts while a target is set, so a second car is not ordered during a mission.
    if (!orderTimer.Running() && !targetFireManager) orderTimer.Run(OrderDelay);
    Util::FireManager* fire = targetFireManager.Get();
    if (fire && !fire->IsInFire()) {
        if (missions) missions->FinishMission(missionKey, true);
        isTargeted = false;
    }
}

void FiretruckDispatching::Order() {
    Spawn::VehicleSpawner* spawner = vehicleSpawner.Get();
    MissionManager* missions = missionManager.Get();
    Engine::GameObject* car = spawner ? spawner->SpawnCarInFire(GetTransform().Position(), MinimalDistance) : nullptr;
    auto* fire = car ? car->GetComponent<Util::FireManager>() : nullptr;
    if (!fire || !missions) {
        orderTimer.Run(OrderDelay);
        return;
    }
    isTargeted = true;
    orderTimer.Stop();
    targetFireManager.Reset(fire);
    // The callback holds a reference instead of the bare pointer, so a stop that comes after this
    // component is gone does nothing.
    Engine::Ref<FiretruckDispatching> self(this);
    missionKey = missions->StartMission(JobText, [self] {
        if (FiretruckDispatching* dispatching = self.Get()) dispatching->AfterStopMission();
    });
    const Engine::Vec3 at = car->GetTransform().Position();
    missions->SetMapTarget(missionKey, at, GUI::TargetCursorType::Fire);
    // The distance is taken once, at the order, so driving closer changes neither reward nor time:
    // 250 m gives 40 coins and 90 seconds.
    const float d = Engine::Math::Distance(at, GetTransform().Position());
    missions->SetRewards(missionKey, RewardFor(d));
    missions->SetRemainTime(missionKey, TimeFor(d));
}

void FiretruckDispatching::AfterStopMission() {
    Util::FireManager* fire = targetFireManager.Get();
    // A repeated stop finds the target already empty and changes nothing.
    if (!fire) return;
    if (auto* despawner = fire->GetComponent<Spawn::Despawner>()) despawner->SetEnabled(true);
    targetFireManager.Reset();
}

}  // namespace App::Missions

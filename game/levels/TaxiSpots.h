#pragma once
// Every taxi spot of the city and the one the current taxi or ambulance job points at. A job picks its customer
// up at a random spot farther than MinimalDistance from the player and sets a taxi customer down at another such
// spot (a patient at the hospital spot). When no spot lies that far, there is no spot to go to: the caller gets
// nothing and starts no job. Found through the service locator.
#include <cstdint>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace Engine {
class Rigidbody;
class Transform;
}  // namespace Engine

namespace App::Missions {

class TaxiSpot;

class TaxiSpots : public Engine::Behaviour {
public:
    static constexpr float MinimalDistance = 100.0f;
    // Picks tried first before one more pick per spot.
    static constexpr int FirstPicks = 5;
    static constexpr const char* ReportSection = "taxi";

    // Designer data: where patients are taken.
    Engine::Ref<TaxiSpot> hospitalSpot;

    std::vector<Engine::Ref<TaxiSpot>> spots;
    int32_t missionKey = -1;

    TaxiSpot* TargetSpot() const { return targetSpot.Get(); }
    bool TargetIsDestination() const;

    // The pick-up spot of a new job, enabled and handed the job's vehicle; nothing (and the old target kept
    // released) when no spot lies far enough from the player.
    TaxiSpot* ActivateRandomWaiter(int32_t key, Engine::Rigidbody* vehicleBody, Engine::Transform* doorHandle,
                                   bool isAmbulance);
    // The destination of the current job: the hospital for an ambulance, else a random spot far enough from the
    // player; nothing when there is none (the pick-up spot then stays the target).
    TaxiSpot* ActivateRandomDestination(bool isAmbulance);
    // The same with the spot already chosen.
    void ActivateWaiter(TaxiSpot& spot, int32_t key, Engine::Rigidbody* vehicleBody, Engine::Transform* doorHandle);
    void ActivateDestination(TaxiSpot& spot);
    void ReleaseTarget();
    // A random spot farther than minimalDistace from the player, or nothing.
    TaxiSpot* GetRandomSpot(float minimalDistace);

    void Awake() override;
    void Start() override;

    // The job's state for the report: the target spot and whether it is the destination.
    nlohmann::json Report() const;

private:
    bool FarEnough(const TaxiSpot& spot, float minimalDistace) const;
    void SetTarget(TaxiSpot* spot);

    Engine::Ref<TaxiSpot> targetSpot;
};

}  // namespace App::Missions

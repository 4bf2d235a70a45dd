#pragma once
// Transport jobs for the player at the wheel of a taxi or an ambulance: OrderDelay seconds after the player takes
// the wheel (and as long after each job ends) a customer waits at a random taxi spot farther than the taxi
// spots' minimal distance from the player, marked on the map, and the player has OrderTime seconds to pick it up.
// DestinationDelay seconds after the customer is aboard the destination is marked: a random spot as far from the
// player (a taxi) or the hospital (an ambulance), with a reward of ceil(d / 5) coins and
// ceil(d / 100 x 0.8) x 30 + 30 seconds for a destination d metres from the pick-up. The customer getting out
// there wins the job; the clock, or the customer given up, loses it. When no spot lies far enough there is no job
// (or no destination yet): the player's current mission and state are left as they were, one line is logged, and
// it is tried again later.
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/core/DurationTimer.h"

namespace Engine {
class Rigidbody;
}
namespace App::Vehicles {
class AIVehicle;
class VehicleComponents;
}  // namespace App::Vehicles

namespace App::Missions {

class MissionManager;
class TaxiSpot;
class TaxiSpots;

class TaxiDispatching : public Engine::Behaviour {
public:
    static constexpr const char* TaxiPickUpText = "Pick up the waiting person for a taxi.";
    static constexpr const char* AmbulancePickUpText = "Pick up the patient.";
    static constexpr const char* TaxiDestinationText = "Take the customer to the desired destination.";
    static constexpr const char* AmbulanceDestinationText = "Take the patient to the hospital.";
    static constexpr float OrderDelay = 4.0f;
    static constexpr float DestinationDelay = 2.0f;
    static constexpr float OrderTime = 120.0f;

    // Designer data: patients to the hospital instead of customers anywhere.
    bool isAmbulance = false;

    Engine::Ref<Vehicles::AIVehicle> ai;
    Engine::Ref<Vehicles::VehicleComponents> vehicleComponents;
    Engine::Ref<Engine::Rigidbody> _body;
    Engine::Ref<TaxiSpots> taxiSpots;
    Engine::Ref<MissionManager> missionManager;
    DurationTimer orderTimer;
    DurationTimer setDestinationTimer;
    int32_t missionKey = -1;

    // The reward and the time allowed for a destination `distance` metres from the pick-up.
    static int32_t RewardFor(float distance);
    static float TimeFor(float distance);

    // This vehicle's job is the current mission.
    bool OnMission() const;
    // Its customer sits in it.
    bool CustomerAboard() const;

    void Update() override;

protected:
    void Awake() override;

private:
    void Order();
    void SetDestination();

    Engine::Ref<TaxiSpot> pickUpSpot;
    bool noSpotLogged = false;
};

}  // namespace App::Missions

#pragma once
// Fire missions for the player at the wheel of a fire truck: OrderDelay seconds after the player takes the wheel
// (and as long after each mission ends) a parked car is set on fire at least MinimalDistance away, and the timed
// mission "Extinguish the fire." starts, with the car marked on the map, a reward of ceil(d / 5 x 0.8) coins and
// ceil(d / 100 x 0.6) x 30 + 30 seconds for a car d metres away. Putting the fire out wins the mission. It is
// given up as failed when the car vanishes, the player dies or is more than LeaveDistance from the truck, or
// another mission replaces it. When the mission stops for any reason the burnt car is left to the despawner,
// which takes it away once the player is far. When no car can be set on fire far enough away, it tries again
// OrderDelay seconds later.
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/core/DurationTimer.h"

namespace App {
class Health;
}
namespace App::Util {
class FireManager;
}
namespace App::Vehicles {
class AIVehicle;
}
namespace App::Spawn {
class VehicleSpawner;
}

namespace App::Missions {

class MissionManager;

class FiretruckDispatching : public Engine::Behaviour {
public:
    static constexpr const char* JobText = "Extinguish the fire.";
    static constexpr float OrderDelay = 4.0f;
    static constexpr float MinimalDistance = 200.0f;
    static constexpr float LeaveDistance = 30.0f;

    Engine::Ref<Vehicles::AIVehicle> ai;
    Engine::Ref<Spawn::VehicleSpawner> vehicleSpawner;
    Engine::Ref<MissionManager> missionManager;
    Engine::Ref<Health> playerHealth;
    DurationTimer orderTimer;
    Engine::Ref<Util::FireManager> targetFireManager;
    bool isTargeted = false;
    int32_t missionKey = -1;

    // The reward and the time allowed for a burning car `distance` metres from the truck.
    static int32_t RewardFor(float distance);
    static float TimeFor(float distance);

    void AbortMission();

    void Update() override;

protected:
    void Awake() override;
    void OnDisable() override;

private:
    bool PlayerGone();
    void Order();
    void AfterStopMission();
};

}  // namespace App::Missions

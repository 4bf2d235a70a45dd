#pragma once
// The street-traffic brain of a car or motorbike, and its occupancy (`vehicleStatus`, which the drivers write when
// they take or leave the seat). It drives from connector to connector of the road network, picks a way at random
// at each junction (never the one it came from), keeps a lane offset drawn from the street's width (3 m or more
// right of the centre on a two-way street), coasts to a stop at a stop line whose light is not green, and looks
// ahead with six rays: something close in front makes it honk, wait and, when it is still there, back up. It
// brakes when its sensor point comes within 5 m of the player. Its outputs, `AISteer`, `AIAccel` and `AIBrake`,
// are read by the vehicle's drive component. A `TargetTransform` replaces the road as the destination.
//
// The brain runs every frame within 70 m of the player and, farther away, every 15th frame at quality 1 and
// every 7th at quality 2. At quality 0 it runs every 30th frame until the car first comes within 70 m, and every
// frame from then on, however far the car goes again. Its integrations use the length of the frame it runs in.
//
// Its status is the vehicle's occupancy; it starts as EmptyOff (a car in a template is parked until a driver or
// the scene says otherwise). Only a car whose status is AI before its first frame gets a working brain.
#include <array>
#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "game/core/DurationTimer.h"
#include "game/vehicles/traffic/VehicleStatus.h"
#include "game/vehicles/traffic/WayMove.h"

namespace App::Vehicles {

class Node;
class NodeConnector;

class AIVehicle : public Engine::Behaviour {
public:
    static constexpr float NearDistance = 70.0f;  // metres from the player: the brain runs every frame
    static constexpr int FarFrames = 30;
    static constexpr float RaycastInterval = 0.3f;
    static constexpr float ControlInterval = 0.25f;
    static constexpr float PlayerBrakeDistance = 5.0f;
    static constexpr float MinTwoWayLane = 3.0f;
    static constexpr float MaxTwoWayLane = 20.0f;

    // Occupancy and tuning (designer data).
    VehicleStatus vehicleStatus = VehicleStatus::EmptyOff;
    float forwardSpeed = 1.0f;
    float steerSpeed = 1.0f;
    float nextNodeDistance = 10.0f;
    float rayCastLentgh = 1.0f;
    float rayCastBackLentgh = 1.0f;
    float rayCastAngle = 1.0f;
    Engine::Ref<Engine::Transform> raycastPoint;
    uint32_t layerMask = 0;
    Engine::Ref<Engine::AudioSource> horn;

    // Route (set by the scene or the spawner, then by the brain).
    Engine::Ref<NodeConnector> currentNodeConnector;
    Engine::Ref<NodeConnector> lastNodeConnector;
    Engine::Ref<NodeConnector> nextNodeConnector;
    WayMove wayMove = WayMove::Center;
    std::string myStatus;
    bool oneWay = false;
    float widthDistance = 0.0f;
    float minWidthDistance = 0.0f;
    float maxWidthDistance = 0.0f;

    // Outputs.
    float AIAccel = 0.0f;
    float AISteer = 0.0f;
    bool AIBrake = false;
    bool trafficStop = false;
    bool AIActive = true;
    // Written only by vehicle physics that measure it; the game's drive components leave it at 0.
    float vehicleSpeed = 0.0f;
    // Gearbox values for the dashboard.
    bool automaticGear = true;
    bool neutralGear = false;
    int currentGear = 0;
    float motorRPM = 0.0f;
    float powerShift = 0.0f;

    // State.
    float waitingTime = 0.0f;
    float raycastSteer = 0.0f;
    float currentFwdSpeed = 0.0f;
    float stopTimer = 0.0f;
    float targetAngle = 0.0f;
    float hittingTimer = 0.0f;
    bool randomWays = false;
    bool wayActive = false;
    bool waysActive = false;
    bool RearGear = false;
    Engine::Ref<Engine::Transform> player;
    Engine::Ref<Node> nodeComponenet;
    DurationTimer raycastTimer;
    DurationTimer aiControlTimer;
    std::array<bool, 2> breakReservations{};    // [0] the sensors, [1] the route
    std::array<bool, 2> slowDownReservations{};
    bool hitting = false;
    // Another car was among the front rays' hits in the last sensor pass.
    bool vehicleAhead = false;
    float RightHitDistance = 0.0f;
    float LeftHitDistance = 0.0f;
    int frames = 0;
    float distance = 0.0f;
    int omezeni = FarFrames;
    int kooficient = 1;
    int brainRuns = 0;

    Engine::Transform* TargetTransform() const { return targetTransform.Get(); }
    void SetTargetTransform(Engine::Transform* target) { targetTransform.Reset(target); }

    // The connector of a way of the junction that `node` belongs to, other than the one the car came from.
    NodeConnector* RandomWay(NodeConnector* node, int maxWays);

    void Awake() override;
    void Start() override;
    void Update() override;

private:
    Engine::Transform* Player();
    void Think(float dt);
    void SensorPass();
    void CastRay(int k);
    void OnHit(int k, float d, Engine::Transform& root);
    void BackingUp(float dt);
    void AIControl();
    void RefreshLane(const Node* node);
    void Honk();

    Engine::Ref<Engine::Transform> targetTransform;
};

}  // namespace App::Vehicles

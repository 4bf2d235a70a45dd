/*
 * Update decides by the player's distance how often the brain runs, and Think turns ray hits and
 * the road's nodes into AIAccel, AIBrake and AISteer. SensorPass and AIControl run on timers of
 * their own and write separate reservation slots, 0 for obstacles and 1 for the route, so that
 * clearing one does not release a brake the other asked for. Think merges the slots on each run. A
 * blocked ray sets RearGear, after which BackingUp leads the car through waiting, braking and
 * reversing until the way is clear.
 */
#include "game/vehicles/traffic/AIVehicle.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/store/KeyValueStore.h"
#include "game/core/QualitySetting.h"
#include "game/core/PlayerCharacter.h"
#include "game/vehicles/traffic/Node.h"
#include "game/vehicles/traffic/NodeConnector.h"
#include "game/vehicles/traffic/TrafficReport.h"
#include "game/vehicles/traffic/WaysControl.h"

namespace App::Vehicles {

namespace {
// 3t² − 2t³ of t clamped to [0, 1]: the share by which the smoothed values move towards their targets.
float Smooth(float t) {
    // The clamp stops a long frame from overshooting: from t = 1 on, the value lands on its
    // target. A t of 0.25 gives 0.0625 · 2.5, about 0.16.
    t = Engine::Math::Clamp01(t);
    return t * t * (3.0f - 2.0f * t);
}

// One ray in the sensor's frame. Its length comes from `l` alone; `a` only turns the direction
// sideways.
struct RaySpec {
    float a;  // sideways part of the direction, times rayCastAngle
    float l;  // forward part and length, times rayCastLentgh
};
// Left-front, centre, right-front, wide left, rear, wide right; ray k starts at local x = (k mod 3) − 1.
constexpr RaySpec Rays[6] = {{-1, 7}, {0, 10}, {1, 7}, {-3, 6}, {0, 0}, {3, 6}};

// Equal or empty states are not opposite, so a car that has no status yet gets false.
bool OppositeStates(const std::string& a, const std::string& b) {
    return (a == Node::NextPoint && b == Node::PreviousPoint) || (a == Node::PreviousPoint && b == Node::NextPoint);
}
}  // namespace

Engine::Transform* AIVehicle::Player() {
    if (!player)
        if (Engine::GameObject* character = CurrentPlayerCharacter()) player.Reset(&character->GetTransform());
    return player.Get();
}

void AIVehicle::Awake() { TrafficReport::Add(GetWorld()); }

void AIVehicle::Start() {
    // A bad stored value is clamped and said once for the world, not once per car.
    kooficient = 2 * QualitySetting::Get();
    Player();
    currentFwdSpeed = forwardSpeed;
    if (vehicleStatus == VehicleStatus::AI) {
        AIActive = true;
        if (NodeConnector* current = currentNodeConnector.Get())
            if (Node* node = current->node.Get(); node && node->mode == Node::OneWay) oneWay = true;
    } else {
        AIActive = false;
    }
    raycastTimer.FakeDone(RaycastInterval);
    aiControlTimer.FakeDone(ControlInterval);
}

void AIVehicle::Update() {
    ++frames;
    // An `omezeni` of -1 runs every frame, 1 likewise, and n every n-th frame. At 0 the method
    // returns before the distance check below, so the vehicle stays idle until something outside
    // Update changes the value.
    const bool run = omezeni == -1 || (omezeni != 0 && frames % omezeni == 0);
    if (!run) return;
    if (AIActive) {
        ++brainRuns;
        Think(GetWorld().GetTime().DeltaTime());
    }
    Engine::Transform* target = Player();
    // With no player the distance is infinite, which selects the far rate.
    distance = target ? Engine::Math::Distance(target->Position(), GetTransform().Position())
                      : std::numeric_limits<float>::infinity();
    if (distance < NearDistance) omezeni = 1;
    else if (kooficient != 0) omezeni = FarFrames / kooficient;
}

void AIVehicle::Think(float dt) {
    AIBrake = false;
    raycastSteer *= 1.0f - Smooth(10.0f * dt);

    if (raycastTimer.Done()) {
        raycastTimer.Run(RaycastInterval);
        SensorPass();
    }
    if (RearGear) BackingUp(dt);

    AIBrake = breakReservations[0] || breakReservations[1];
    const bool slowDown = slowDownReservations[0] || slowDownReservations[1];
    // The wanted speed changes by 10 per second: from 0 to a forwardSpeed of 20 takes 2 s.
    currentFwdSpeed = std::clamp(currentFwdSpeed + (slowDown ? -10.0f : 10.0f) * dt, 0.0f, forwardSpeed);

    // The exact comparison works because MoveTowards in BackingUp lands on 3 precisely. At a
    // currentFwdSpeed of 20 the car reverses with -0.2, against 0.4 when driving forwards.
    if (AIBrake || RearGear) AIAccel = stopTimer == 3.0f ? -currentFwdSpeed / 100.0f : 0.0f;
    else AIAccel = currentFwdSpeed / 50.0f;

    const float sensor = Smooth(5.0f * dt);
    // Left hits are positive and right hits negative, so the sum steers away from the nearer side
    // and equal distances cancel out. The blend spreads a sudden hit over several runs.
    raycastSteer = (RightHitDistance + LeftHitDistance) * 50.0f * sensor + raycastSteer * (1.0f - sensor);

    const float steer = Smooth(steerSpeed / 3.0f);
    // Once the stop timer has started, the wheels turn the other way, so that reversing swings the
    // nose towards the target. A targetAngle of 30 wants 0.5 forwards but -0.75 here.
    const float wanted = stopTimer != 0.0f ? -targetAngle / 40.0f : targetAngle / 60.0f;
    AISteer = wanted * steer + AISteer * (1.0f - steer);

    if (aiControlTimer.Done()) {
        aiControlTimer.Run(ControlInterval);
        AIControl();
    }

    Engine::Transform* aim = targetTransform.Get();
    // An explicit target takes precedence over the next connector of the route.
    if (!aim)
        if (NodeConnector* next = nextNodeConnector.Get()) aim = &next->GetTransform();
    if (aim) {
        const Engine::Vec3 local = GetTransform().InverseTransformPoint(aim->Position());
        // widthDistance shifts the aim sideways to hold the lane: for a point 10 straight ahead
        // and an offset of 2, the angle is about 11.3° to the right.
        const float angle = std::atan2(local.x + widthDistance, local.z) * Engine::Math::Rad2Deg;
        targetAngle = std::clamp(angle + raycastSteer, -65.0f, 65.0f);
    }
}

void AIVehicle::SensorPass() {
    // Everything the rays report is cleared first, so an obstacle that has gone stops counting
    // with this pass.
    breakReservations[0] = false;
    slowDownReservations[0] = false;
    hitting = false;
    vehicleAhead = false;
    RightHitDistance = 0.0f;
    LeftHitDistance = 0.0f;
    for (int k = 0; k < 6; ++k) CastRay(k);
    Engine::Transform* target = Player();
    Engine::Transform* sensor = raycastPoint.Get();
    if (target && sensor && Engine::Math::Distance(sensor->Position(), target->Position()) < PlayerBrakeDistance)
        breakReservations[0] = true;
}

void AIVehicle::CastRay(int k) {
    Engine::Transform* sensor = raycastPoint.Get();
    Engine::PhysicsWorld* physics = Engine::PhysicsWorld::Current();
    if (!sensor || !physics) return;
    const RaySpec& spec = Rays[k];
    // The rear ray's length is the back length scaled like the others, pointing backwards.
    const float l = k == 4 ? -rayCastBackLentgh : spec.l;
    const float length = std::fabs(l * rayCastLentgh);
    const Engine::Vec3 origin = sensor->TransformPoint(Engine::Vec3(static_cast<float>(k % 3 - 1), 0.0f, 0.0f));
    const Engine::Vec3 direction = sensor->TransformDirection(Engine::Vec3(spec.a * rayCastAngle, 0.0f, l * rayCastLentgh));
    // The negated test rejects a NaN as well as a zero length, before either can reach the physics
    // query.
    if (!(length > 0.0f) || !std::isfinite(length)) return;

    // The car's own colliders are not obstacles (the rear ray starts inside the car).
    Engine::Transform& self = *GetTransform().Root();
    Engine::RaycastHit hit;
    if (!physics->Raycast(origin, direction, hit, length, layerMask, Engine::QueryTriggerInteraction::Ignore)) return;
    // Comparing roots treats a hit on any child collider as the car itself. The costlier query for
    // all hits is made only in that case.
    if (hit.collider && hit.collider->GetTransform().Root() == &self) {
        bool found = false;
        for (const Engine::RaycastHit& h :
             physics->RaycastAll(origin, direction, length, layerMask, Engine::QueryTriggerInteraction::Ignore))
            if (h.collider && h.collider->GetTransform().Root() != &self) {
                hit = h;
                found = true;
                break;
            }
        if (!found) return;
    }
    if (!hit.collider) return;
    OnHit(k, hit.distance, *hit.collider->GetTransform().Root());
}

void AIVehicle::OnHit(int k, float d, Engine::Transform& root) {
    auto blocked = [this](float minWait, float maxWait) {
        // The wait is drawn and the horn sounded only when the blockage begins. RearGear stays set
        // until BackingUp clears it; without this test each sensor pass would start the wait
        // afresh.
        if (!RearGear) {
            waitingTime = GetWorld().GetRandom().Range(minWait, maxWait);
            Honk();
        }
        RearGear = true;
    };
    switch (k) {
        case 0:
        case 3:
            // The closer the obstacle, the larger the value: 4 away gives 6 here and -6 on the
            // right.
            LeftHitDistance = 10.0f - d;
            if (vehicleSpeed > 10.0f) slowDownReservations[0] = true;
            if (d < 0.5f) blocked(2.0f, 5.0f);
            break;
        case 1:
            // An obstacle dead ahead has no side, so it is entered as a left hit and the car
            // swerves right.
            LeftHitDistance = 5.0f;
            if (d < 5.0f) blocked(5.0f, 10.0f);
            break;
        case 2:
        case 5:
            RightHitDistance = d - 10.0f;
            if (vehicleSpeed > 10.0f) slowDownReservations[0] = true;
            if (d < 0.5f) blocked(2.5f, 5.0f);
            break;
        default:
            if (vehicleSpeed > 0.0f) breakReservations[0] = true;
            break;
    }
    hitting = true;
    AIVehicle* other = root.GetComponent<AIVehicle>();
    if (!other || other == this) return;
    if (k != 4) vehicleAhead = true;
    // A car waiting at a red light ahead, heading the same way: brake with it.
    const float alignment = std::fabs(glm::dot(other->GetTransform().Rotation(), GetTransform().Rotation()));
    // The absolute dot product of two rotations is the cosine of half the angle between them, so
    // above 0.5 means less than 120° apart.
    if (other->trafficStop && alignment > 0.5f) breakReservations[0] = other->AIBrake;
}

// Runs while RearGear is set. The car first waits out waitingTime, then brakes until stopTimer has
// counted 3 s of contact, then reverses. A wait of 4 s thus means about 7 s before it moves back
// if the obstacle stays. After 1 s without a hit it drives on.
void AIVehicle::BackingUp(float dt) {
    if (waitingTime > 0.0f) {
        waitingTime = std::max(0.0f, waitingTime - dt);
        return;
    }
    if (hitting) {
        stopTimer = Engine::Math::MoveTowards(stopTimer, 3.0f, dt);
        if (stopTimer < 3.0f) breakReservations[0] = true;
        hittingTimer = 0.0f;
        return;
    }
    hittingTimer = Engine::Math::MoveTowards(hittingTimer, 1.0f, dt);
    if (hittingTimer >= 1.0f) {
        stopTimer = 0.0f;
        RearGear = false;
    }
}

void AIVehicle::AIControl() {
    trafficStop = false;
    breakReservations[1] = false;
    slowDownReservations[1] = false;

    NodeConnector* current = currentNodeConnector.Get();
    NodeConnector* next = nextNodeConnector.Get();
    Engine::Transform* sensor = raycastPoint.Get();
    const Engine::Vec3 at = sensor ? sensor->Position() : GetTransform().Position();
    // Reaching the next connector makes it the current one; the inequality keeps this from
    // repeating until a new next one has been chosen.
    if (next && next != current && Engine::Math::Distance(at, next->GetTransform().Position()) < nextNodeDistance) {
        currentNodeConnector.Reset(next);
        current = next;
    }
    if (!current) return;

    if (WaysControl* junction = current->waysControl.Get()) {
        // This method runs repeatedly while the car is at the junction, so the flag limits it to
        // one draw; the next ordinary node clears it.
        if (!waysActive) {
            nextNodeConnector.Reset(RandomWay(nextNodeConnector.Get(), junction->ways));
            waysActive = true;
        }
        return;
    }
    Node* node = current->node.Get();
    nodeComponenet.Reset(node);
    if (!node) return;
    RefreshLane(node);
    // Only a light facing the car's direction of travel counts. trafficStop also tells cars behind
    // to copy this car's brake, which OnHit does.
    if (OppositeStates(node->nodeState, myStatus) && node->trafficMode != TrafficMode::Go) {
        // Coast to a stop at the light.
        trafficStop = true;
        // Think has already merged the reservations in this run, so the brake is set directly and
        // lasts until the next run clears it.
        AIBrake = true;
        slowDownReservations[1] = true;
    }
    if (wayMove == WayMove::Left) {
        // Remembering the connector just passed lets RandomWay avoid sending the car back where it
        // came from.
        lastNodeConnector.Reset(current);
        nextNodeConnector = node->previousNodeConnector;
    } else if (wayMove == WayMove::Right) {
        lastNodeConnector.Reset(current);
        nextNodeConnector = node->nextNodeConnector;
    }
    waysActive = false;
}

// Picks a way out of the junction and sets the travel direction and status that go with it. If the
// node has no junction or the way has no connector, the node passed in is returned.
NodeConnector* AIVehicle::RandomWay(NodeConnector* node, int maxWays) {
    NodeConnector* chosen = node;
    if (!randomWays && node) {
        randomWays = true;
        if (WaysControl* junction = node->GetComponent<WaysControl>()) {
            const int count = std::clamp(maxWays, 0, WaysControl::MaxWays);
            const NodeConnector* came = lastNodeConnector.Get();
            auto usable = [&](int way) {
                const NodeConnector* c = junction->Connector(way);
                return c && c != came;
            };
            int way = 0;
            if (count == 1) {
                way = 1;
            } else if (count > 1) {
                bool any = false;
                for (int w = 1; w <= count; ++w) any = any || usable(w);
                if (any) {
                    // The loop ends only because `any` has shown that at least one way from 1 to
                    // count is usable.
                    do way = GetWorld().GetRandom().Range(1, count + 1);
                    while (!usable(way));
                } else {
                    // A dead end: the car turns back the way it came.
                    way = 1;
                    if (!junction->deadEndReported) {
                        junction->deadEndReported = true;
                        Engine::Log::Error("WaysControl on '" + junction->Name() +
                                           "': no way leads on from where a car came; it turns back.");
                    }
                }
            }
            if (NodeConnector* wayConnector = junction->Connector(way)) {
                // These three values steer the following nodes: oneWay chooses the lane rule,
                // wayMove the neighbour to follow, and myStatus the lights that apply.
                oneWay = junction->WayMode(way) == 0;
                wayMove = wayConnector->Number() >= 2 ? WayMove::Left : WayMove::Right;
                const Node* wayNode = wayConnector->node.Get();
                myStatus = wayNode ? wayNode->nodeState : std::string();
                chosen = wayConnector;
            }
        }
    }
    randomWays = false;
    // Forces the next lane refresh to draw again.
    maxWidthDistance -= 0.1f;
    if (NodeConnector* came = lastNodeConnector.Get()) RefreshLane(came->node.Get());
    return chosen;
}

void AIVehicle::RefreshLane(const Node* node) {
    if (!node) return;
    Engine::Random& random = GetWorld().GetRandom();
    if (oneWay) {
        // A new offset is drawn only when the width differs from the remembered one, so the car
        // does not weave at each refresh. A width of 3 allows any offset from -3 to 3.
        if (node->widthDistance != maxWidthDistance) {
            maxWidthDistance = node->widthDistance;
            widthDistance = random.Range(-node->widthDistance, node->widthDistance);
        }
        return;
    }
    // A car on a two-way street keeps to its own side.
    minWidthDistance = MinTwoWayLane;
    // The offset is at least MinTwoWayLane here instead of spanning both sides.
    if (node->widthDistance != maxWidthDistance) {
        maxWidthDistance = std::clamp(node->widthDistance, MinTwoWayLane, MaxTwoWayLane);
        widthDistance = random.Range(MinTwoWayLane, maxWidthDistance);
    }
}

void AIVehicle::Honk() {
    if (Engine::AudioSource* source = horn.Get()) source->Play();
}

}  // namespace App::Vehicles

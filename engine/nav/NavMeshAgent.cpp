/*
 * Ties one component to a Detour crowd agent, which does the path planning and steering. Place
 * looks up the nearest polygon, adds a crowd agent there and keeps its slot in crowdIndex; a
 * negative index means there is none, and Detach returns to that state. PreCrowd pushes changed
 * settings and a braking speed into the crowd, so it belongs before the crowd's update, and
 * PostCrowd copies the resulting position and heading to the transform, so it belongs after. The
 * destination is kept here as well as in the crowd, which lets Place request it again for a new
 * crowd agent. Area costs reach the planner through a filter borrowed from the navigation system
 * and tracked by filterIndex.
 */
#include "engine/nav/NavMeshAgent.h"

#include <DetourCommon.h>
#include <DetourCrowd.h>
#include <DetourNavMeshQuery.h>

#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/nav/NavigationSystem.h"

namespace Engine {

namespace {
constexpr float Infinity = std::numeric_limits<float>::infinity();
constexpr float ArriveEpsilon = 0.05f;  // the crowd eases into its target and never quite reaches it
constexpr float NextPositionJump = 2.0f;  // pushed positions farther than this re-place the agent

Vec3 V(const float* p) { return Vec3(p[0], p[1], p[2]); }

// A new target passes through these states before it becomes valid or fails, so a failed request
// is not pending.
bool IsPending(const dtCrowdAgent& ag) {
    return ag.targetState == DT_CROWDAGENT_TARGET_REQUESTING ||
           ag.targetState == DT_CROWDAGENT_TARGET_WAITING_FOR_QUEUE ||
           ag.targetState == DT_CROWDAGENT_TARGET_WAITING_FOR_PATH;
}

std::string Str(const Vec3& v) {
    return "(" + std::to_string(v.x) + ", " + std::to_string(v.y) + ", " + std::to_string(v.z) + ")";
}
}  // namespace

NavigationSystem* NavMeshAgent::Nav() const { return GetWorld().GetSystem<NavigationSystem>(); }

// Null means there is no system, mesh or active crowd slot; the queries below turn that into their
// own fallback value.
const dtCrowdAgent* NavMeshAgent::CrowdAgent() {
    NavigationSystem* nav = Nav();
    if (!nav || !nav->EnsureMesh() || crowdIndex < 0) return nullptr;
    const dtCrowdAgent* ag = nav->Crowd()->getAgent(crowdIndex);
    return ag && ag->active ? ag : nullptr;
}

void NavMeshAgent::OnEnable() {
    if (NavigationSystem* nav = Nav()) nav->RegisterAgent(*this);
}

void NavMeshAgent::OnDisable() {
    // Enabling the component again therefore does not resume the old journey.
    hasDestination = false;
    if (NavigationSystem* nav = Nav()) nav->UnregisterAgent(*this);
}

// Detaches first, so calling it on a placed agent moves it by removing and adding it again. On
// failure crowdIndex stays -1. The mesh must exist already, as callers here ensure with
// EnsureMesh.
void NavMeshAgent::Place(NavigationSystem& nav, const Vec3& at, bool moveTransform) {
    Detach(nav);
    if (!nav.Crowd()) return;
    ApplyFilter(nav);
    const float p[3] = {at.x, at.y, at.z};
    const Vec3 e = nav.PlacementHalfExtents();
    const float ext[3] = {e.x, e.y, e.z};
    dtPolyRef ref = 0;
    float nearest[3];
    nav.Query()->findNearestPoly(p, ext, nav.Filter(filterIndex), &ref, nearest);
    // A zero reference means no polygon lies within the search box around the point.
    if (!ref) {
        // Warns once per run of failures; the flag clears on the next success, so repeated
        // attempts do not flood the log.
        if (!placeFailureLogged)
            Log::Warning("NavMeshAgent on '" + Name() + "' is not close enough to the navigation mesh at " + Str(at));
        placeFailureLogged = true;
        return;
    }
    placeFailureLogged = false;
    dtCrowdAgentParams params{};
    params.radius = radius;
    params.height = height;
    params.maxAcceleration = acceleration;
    params.maxSpeed = 0.0f;  // set by PreCrowd
    // Both ranges scale with the radius: 0.5 gives a neighbour query range of 6 and a path
    // optimization range of 15. PreCrowd repeats these formulas, so change them together.
    params.collisionQueryRange = radius * 12.0f;
    params.pathOptimizationRange = radius * 30.0f;
    params.separationWeight = 2.0f;
    params.updateFlags = DT_CROWD_ANTICIPATE_TURNS | DT_CROWD_OPTIMIZE_VIS | DT_CROWD_OPTIMIZE_TOPO |
                         (obstacleAvoidance ? DT_CROWD_OBSTACLE_AVOIDANCE | DT_CROWD_SEPARATION : 0);
    params.obstacleAvoidanceType = 0;
    params.queryFilterType = static_cast<unsigned char>(filterIndex);
    crowdIndex = nav.Crowd()->addAgent(nearest, &params);
    if (crowdIndex < 0) {
        Log::Warning("NavMeshAgent on '" + Name() + "': the navigation crowd is full");
        return;
    }
    // The applied values mirror what the crowd holds. Zero matches the maxSpeed given above, so
    // the next PreCrowd sees a difference as soon as the agent should move.
    appliedSpeed = 0.0f;
    appliedRadius = radius;
    appliedHeight = height;
    appliedAcceleration = acceleration;
    appliedAvoidance = obstacleAvoidance;
    if (moveTransform) GetTransform().SetPosition(V(nearest));
    if (hasDestination) RequestTarget(nav);
}

void NavMeshAgent::Detach(NavigationSystem& nav) {
    if (crowdIndex >= 0 && nav.Crowd()) nav.Crowd()->removeAgent(crowdIndex);
    crowdIndex = -1;
    nav.ReleaseFilter(filterIndex);
    filterIndex = 0;
    // The filter has just been given back, so the next ApplyFilter must acquire one even if the
    // costs and mask are unchanged.
    filterDirty = true;
}

void NavMeshAgent::ApplyFilter(NavigationSystem& nav) {
    // The mask is compared directly, so changing areaMask needs no dirty flag; changing areaCosts
    // does.
    if (!filterDirty && filterMask == areaMask) return;
    std::array<float, NavBuildSettings::AreaCount> costs = nav.Settings().areaCosts;
    for (size_t i = 0; i < costs.size(); ++i)
        if (areaCosts[i] != Unset) costs[i] = areaCosts[i];
    nav.ReleaseFilter(filterIndex);
    filterIndex = nav.AcquireFilter(costs, areaMask);
    filterMask = areaMask;
    filterDirty = false;
}

// Snaps the destination to the nearest polygon before asking the crowd. True means the request was
// accepted, not that a path exists: planning finishes during later crowd updates.
bool NavMeshAgent::RequestTarget(NavigationSystem& nav) {
    const float p[3] = {destination.x, destination.y, destination.z};
    const Vec3 e = nav.DestinationHalfExtents();
    const float ext[3] = {e.x, e.y, e.z};
    dtPolyRef ref = 0;
    float nearest[3];
    nav.Query()->findNearestPoly(p, ext, nav.Filter(filterIndex), &ref, nearest);
    if (!ref) {
        Log::Warning("NavMeshAgent on '" + Name() + "': destination " + Str(destination) +
                     " is not near the navigation mesh");
        return false;
    }
    return nav.Crowd()->requestMoveTarget(crowdIndex, ref, nearest);
}

bool NavMeshAgent::SetDestination(const Vec3& target) {
    if (!CrowdAgent()) {
        Log::Warning("NavMeshAgent on '" + Name() + "': SetDestination needs an active agent on the navigation mesh");
        return false;
    }
    destination = target;
    hasDestination = RequestTarget(*Nav());
    return hasDestination;
}

void NavMeshAgent::ResetPath() {
    hasDestination = false;
    if (CrowdAgent()) Nav()->Crowd()->resetMoveTarget(crowdIndex);
}

bool NavMeshAgent::Warp(const Vec3& position) {
    NavigationSystem* nav = Nav();
    if (!nav || !nav->EnsureMesh() || !IsActiveAndEnabled()) return false;
    // Cleared before Place, which would otherwise request the old destination from the new spot.
    hasDestination = false;
    Place(*nav, position, true);
    return crowdIndex >= 0;
}

bool NavMeshAgent::IsOnNavMesh() {
    const dtCrowdAgent* ag = CrowdAgent();
    return ag && ag->state != DT_CROWDAGENT_STATE_INVALID;
}

bool NavMeshAgent::HasPath() {
    const dtCrowdAgent* ag = CrowdAgent();
    return ag && hasDestination && ag->targetState == DT_CROWDAGENT_TARGET_VALID;
}

bool NavMeshAgent::PathPending() {
    const dtCrowdAgent* ag = CrowdAgent();
    return ag && hasDestination && IsPending(*ag);
}

// Walks from the agent through its known corners. From (0,0,0) with corners (3,0,0) and (3,0,4)
// this gives 3 + 4 = 7; if the last corner is not the path's end and the target is (3,0,10), 6
// more makes 13.
float NavMeshAgent::PathLength(const dtCrowdAgent& ag) const {
    Vec3 prev = V(ag.npos);
    float d = 0.0f;
    for (int i = 0; i < ag.ncorners; ++i) {
        Vec3 c = V(&ag.cornerVerts[i * 3]);
        d += glm::length(c - prev);
        prev = c;
    }
    // Only the next few corners are known; past them the rest is taken as straight.
    if (ag.ncorners == 0 || !(ag.cornerFlags[ag.ncorners - 1] & DT_STRAIGHTPATH_END))
        d += glm::length(V(ag.corridor.getTarget()) - prev);
    return d;
}

float NavMeshAgent::RemainingDistance() {
    const dtCrowdAgent* ag = CrowdAgent();
    // Infinity stands for an unknown distance, while 0 means there is nowhere to go, so a caller
    // testing for a small distance does not mistake a pending path for arrival.
    if (!ag) return Infinity;
    if (!hasDestination) return 0.0f;
    if (IsPending(*ag) || ag->targetState != DT_CROWDAGENT_TARGET_VALID) return Infinity;
    return PathLength(*ag);
}

bool NavMeshAgent::Arrived(const dtCrowdAgent& ag) const {
    return hasDestination && ag.targetState == DT_CROWDAGENT_TARGET_VALID &&
           PathLength(ag) <= std::max(stoppingDistance, ArriveEpsilon);
}

Vec3 NavMeshAgent::DesiredVelocity() {
    const dtCrowdAgent* ag = CrowdAgent();
    return ag ? V(ag->nvel) : Vec3(0.0f);
}

Vec3 NavMeshAgent::Velocity() {
    const dtCrowdAgent* ag = CrowdAgent();
    return ag ? V(ag->vel) : Vec3(0.0f);
}

Vec3 NavMeshAgent::NextPosition() {
    const dtCrowdAgent* ag = CrowdAgent();
    return ag ? V(ag->npos) : GetTransform().Position();
}

void NavMeshAgent::SetNextPosition(const Vec3& position) {
    NavigationSystem* nav = Nav();
    if (!nav || !nav->EnsureMesh() || !IsActiveAndEnabled()) return;
    // The index test must come first, as there is no agent to measure from without a slot. A move
    // of exactly 2 still slides; 2.1 places the agent anew and keeps its destination.
    if (crowdIndex < 0 || glm::length(position - V(nav->Crowd()->getAgent(crowdIndex)->npos)) > NextPositionJump) {
        Place(*nav, position, false);
        return;
    }
    dtCrowdAgent* ag = nav->Crowd()->getEditableAgent(crowdIndex);
    const float p[3] = {position.x, position.y, position.z};
    // Slides along the mesh surface, so the corridor stays valid and the position stays on the mesh.
    if (ag->corridor.movePosition(p, nav->Query(), nav->Filter(filterIndex))) dtVcopy(ag->npos, ag->corridor.getPos());
}

float NavMeshAgent::GetAreaCost(int area) const {
    if (area < 0 || area >= NavBuildSettings::AreaCount) return 1.0f;
    // The agent's own cost wins, then the system's setting, then the built-in default: area 3 with
    // neither an override nor a system costs 5.
    if (areaCosts[static_cast<size_t>(area)] != Unset) return areaCosts[static_cast<size_t>(area)];
    NavigationSystem* nav = Nav();
    return nav ? nav->Settings().areaCosts[static_cast<size_t>(area)] : NavBuildSettings{}.areaCosts[static_cast<size_t>(area)];
}

void NavMeshAgent::SetAreaCost(int area, float cost) {
    if (area < 0 || area >= NavBuildSettings::AreaCount || !std::isfinite(cost)) {
        Log::Error("NavMeshAgent on '" + Name() + "': no area cost " + std::to_string(cost) + " for area " +
                   std::to_string(area));
        return;
    }
    // Costs below 1 are raised to 1, so 0.5 is stored as 1; the path search estimates by distance
    // and relies on no area being cheaper than that. The change reaches the crowd at the next
    // ApplyFilter.
    areaCosts[static_cast<size_t>(area)] = std::max(cost, 1.0f);
    filterDirty = true;
}

void NavMeshAgent::PreCrowd(NavigationSystem& nav) {
    if (crowdIndex < 0) return;
    dtCrowd& crowd = *nav.Crowd();
    const dtCrowdAgent& ag = *crowd.getAgent(crowdIndex);
    // Remembered so that a filter swap can be detected below, both to update the parameters and to
    // plan again.
    const int oldFilter = filterIndex;
    ApplyFilter(nav);
    float wanted = (stopped || Arrived(ag)) ? 0.0f : std::max(speed, 0.0f);
    if (wanted > 0.0f && hasDestination && ag.targetState == DT_CROWDAGENT_TARGET_VALID && acceleration > 0.0f) {
        // Brakes in time to stand at the stopping distance rather than overshoot it.
        const float left = PathLength(ag) - stoppingDistance;
        // From v² = 2ad, the highest speed that can still stop in the distance left. With
        // acceleration 8 and 1 unit left the limit is 4, with 0.25 left it is 2; at or inside the
        // stopping distance it is 0.
        wanted = std::min(wanted, std::sqrt(2.0f * acceleration * std::max(left, 0.0f)));
    }
    if (wanted == appliedSpeed && radius == appliedRadius && height == appliedHeight &&
        acceleration == appliedAcceleration && obstacleAvoidance == appliedAvoidance && oldFilter == filterIndex)
        return;
    // Starts from the current parameters so that those not set here, such as the separation
    // weight, survive the update.
    dtCrowdAgentParams params = ag.params;
    params.maxSpeed = wanted;
    params.radius = radius;
    params.height = height;
    params.maxAcceleration = acceleration;
    params.collisionQueryRange = radius * 12.0f;
    params.pathOptimizationRange = radius * 30.0f;
    params.updateFlags = DT_CROWD_ANTICIPATE_TURNS | DT_CROWD_OPTIMIZE_VIS | DT_CROWD_OPTIMIZE_TOPO |
                         (obstacleAvoidance ? DT_CROWD_OBSTACLE_AVOIDANCE | DT_CROWD_SEPARATION : 0);
    params.queryFilterType = static_cast<unsigned char>(filterIndex);
    crowd.updateAgentParameters(crowdIndex, &params);
    appliedSpeed = wanted;
    appliedRadius = radius;
    appliedHeight = height;
    appliedAcceleration = acceleration;
    appliedAvoidance = obstacleAvoidance;
    // New costs only matter to a path planned with them.
    if (oldFilter != filterIndex && hasDestination) RequestTarget(nav);
}

void NavMeshAgent::PostCrowd(NavigationSystem& nav, float deltaTime) {
    if (crowdIndex < 0) return;
    const dtCrowdAgent& ag = *nav.Crowd()->getAgent(crowdIndex);
    // An agent in the invalid state is off the mesh, so its position must not overwrite the
    // transform.
    if (ag.state == DT_CROWDAGENT_STATE_INVALID) return;
    Transform& t = GetTransform();
    if (updatePosition) t.SetPosition(V(ag.npos));
    if (updateRotation && deltaTime > 0.0f) {
        // Height is dropped so that the agent turns about the vertical axis and does not tilt on
        // slopes.
        Vec3 v(ag.vel[0], 0.0f, ag.vel[2]);
        // Compares squared speed, so turning needs more than 0.1 units per second: 0.2 gives 0.04
        // and turns, 0.05 gives 0.0025 and keeps the heading. A near-zero vector has no usable
        // direction.
        if (glm::dot(v, v) > 0.01f)
            t.SetRotation(Math::RotateTowards(t.Rotation(), Math::LookRotation(v), angularSpeed * deltaTime));
    }
}

}  // namespace Engine

#pragma once
// A crowd agent on the navigation mesh. Enabling it places it on the mesh near its object (snapping the
// object there when it updates its position); disabling it takes it out and forgets its path.
//
// With updatePosition off the agent only plans: the character moves by its own locomotion (steered by
// DesiredVelocity) and pushes its position back through SetNextPosition every frame. Stopping holds the agent
// where it is but keeps its path; a new destination does not resume a stopped agent. An agent arrives, and
// stands, once its remaining distance is within the stopping distance.
//
// Area costs below 1 count as 1: the path search needs every step to cost at least its length.
#include <array>
#include <limits>

#include "engine/core/Component.h"
#include "engine/nav/NavBuildSettings.h"

struct dtCrowdAgent;

namespace Engine {

class NavigationSystem;

class NavMeshAgent : public Behaviour {
public:
    float speed = 3.5f;
    float angularSpeed = 120.0f;  // degrees per second
    float acceleration = 8.0f;
    float stoppingDistance = 0.0f;
    float radius = 0.5f;
    float height = 2.0f;
    bool updatePosition = true;
    bool updateRotation = true;
    bool obstacleAvoidance = true;
    int areaMask = -1;  // bit n = area n may be walked

    bool SetDestination(const Vec3& target);
    Vec3 Destination() const { return destination; }
    void ResetPath();
    bool Warp(const Vec3& position);

    bool IsStopped() const { return stopped; }
    void SetStopped(bool value) { stopped = value; }
    float Speed() const { return speed; }
    void SetSpeed(float value) { speed = value < 0.0f ? 0.0f : value; }
    bool IsOnNavMesh();
    bool HasPath();
    bool PathPending();
    // Along the path to its end; infinity while the path is pending or the agent is off the mesh, 0 without one.
    float RemainingDistance();
    Vec3 DesiredVelocity();
    Vec3 Velocity();
    Vec3 NextPosition();
    void SetNextPosition(const Vec3& position);
    float GetAreaCost(int area) const;
    void SetAreaCost(int area, float cost);

    void OnEnable() override;
    void OnDisable() override;

    // Crowd plumbing, driven by the NavigationSystem.
    void Place(NavigationSystem& nav, const Vec3& at, bool moveTransform);
    void Detach(NavigationSystem& nav);
    void PreCrowd(NavigationSystem& nav);
    void PostCrowd(NavigationSystem& nav, float deltaTime);
    int CrowdIndex() const { return crowdIndex; }

private:
    NavigationSystem* Nav() const;
    const dtCrowdAgent* CrowdAgent();
    bool RequestTarget(NavigationSystem& nav);
    bool Arrived(const dtCrowdAgent& agent) const;
    float PathLength(const dtCrowdAgent& agent) const;
    void ApplyFilter(NavigationSystem& nav);

    static constexpr float Unset = -1.0f;
    int crowdIndex = -1;
    bool placeFailureLogged = false;
    bool hasDestination = false;
    bool stopped = false;
    Vec3 destination{0.0f};
    std::array<float, NavBuildSettings::AreaCount> areaCosts = [] {
        std::array<float, NavBuildSettings::AreaCount> a{};
        a.fill(Unset);
        return a;
    }();
    bool filterDirty = true;
    int filterIndex = 0;
    int filterMask = -1;
    float appliedSpeed = -1.0f, appliedRadius = -1.0f, appliedHeight = -1.0f, appliedAcceleration = -1.0f;
    bool appliedAvoidance = false;
};

}  // namespace Engine

#include "engine/nav/NavMeshObstacle.h"

#include <DetourCommon.h>
#include <DetourCrowd.h>
#include <DetourTileCache.h>

#include <cmath>

#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/nav/NavigationSystem.h"

namespace Engine {

void NavMeshObstacle::OnEnable() {
    if (auto* nav = GetWorld().GetSystem<NavigationSystem>()) nav->RegisterObstacle(*this);
}

void NavMeshObstacle::OnDisable() {
    if (auto* nav = GetWorld().GetSystem<NavigationSystem>()) nav->UnregisterObstacle(*this);
}

NavMeshObstacle::Pose NavMeshObstacle::WorldPose() const {
    const Transform& t = GetTransform();
    // Absolute values keep a mirrored object from getting negative extents.
    const Vec3 s = glm::abs(t.LossyScale());
    Pose p;
    p.position = t.TransformPoint(center);
    const Vec3 f = t.Forward();
    // Only the heading survives; pitch and roll are dropped. Forward along +z gives 0, along +x
    // gives pi/2.
    p.yaw = std::atan2(f.x, f.z);
    if (shape == Box) {
        p.extents = size * s * 0.5f;
    } else {
        const float r = radius * std::max(s.x, s.z);
        p.extents = Vec3(r, height * s.y, r);
    }
    return p;
}

void NavMeshObstacle::Sync(NavigationSystem& nav) {
    const Pose now = WorldPose();
    if (!carving) {
        if (carveRef) {
            nav.QueueObstacleRemoval(carveRef);
            carveRef = 0;
        }
        dtCrowd* crowd = nav.Crowd();
        // Crowd agents stand on their position, so the centre is lowered to the base. extents.y is
        // half the height for a box but the full height for a capsule, hence the different
        // factors.
        const float bottom = shape == Box ? now.position.y - now.extents.y : now.position.y - now.extents.y * 0.5f;
        const float pos[3] = {now.position.x, bottom, now.position.z};
        if (blockerIndex < 0) {
            dtCrowdAgentParams params{};
            // The circle around the box's footprint: half extents 3 and 4 give radius 5.
            params.radius = shape == Box ? std::sqrt(now.extents.x * now.extents.x + now.extents.z * now.extents.z)
                                         : now.extents.x;
            params.height = shape == Box ? now.extents.y * 2.0f : now.extents.y;
            params.collisionQueryRange = 0.1f;
            params.pathOptimizationRange = 0.1f;
            // A full crowd returns -1, which leaves blockerIndex negative, so the next Sync tries
            // again.
            blockerIndex = crowd->addAgent(pos, &params);
        } else if (dtCrowdAgent* ag = crowd->getEditableAgent(blockerIndex)) {
            // Pushes from the crowd's collision pass never accumulate: the obstacle goes where its object is.
            dtVcopy(ag->npos, pos);
            dtVset(ag->vel, 0, 0, 0);
        }
        return;
    }
    if (blockerIndex >= 0) {
        nav.Crowd()->removeAgent(blockerIndex);
        blockerIndex = -1;
    }
    // The mesh is the space for agents' centres, so a carved hole is wider than the obstacle by their radius.
    Pose hole = now;
    hole.extents.x += nav.Settings().agentRadius;
    hole.extents.z += nav.Settings().agentRadius;
    if (carveRef) {
        // Measured from the pose last carved, not from the last frame, so slow drift adds up: at
        // threshold 0.1, steps of 0.04 re-carve on the third.
        const bool moved = glm::length(hole.position - carved.position) > carvingMoveThreshold ||
                           glm::length(hole.extents - carved.extents) > 0.01f || std::abs(hole.yaw - carved.yaw) > 0.01f;
        if (!moved) return;
        nav.QueueObstacleRemoval(carveRef);
        // Cleared even though the new hole may not be accepted below; with no reference, the next
        // Sync goes straight to adding one.
        carveRef = 0;
    }
    dtTileCache* tc = nav.TileCache();
    dtObstacleRef ref = 0;
    dtStatus status;
    if (shape == Box) {
        const float c[3] = {hole.position.x, hole.position.y, hole.position.z};
        const float h[3] = {hole.extents.x, hole.extents.y, hole.extents.z};
        status = tc->addBoxObstacle(c, h, hole.yaw, &ref);
    } else {
        // A cylinder obstacle is placed by the centre of its base, a box obstacle by its middle.
        const float b[3] = {hole.position.x, hole.position.y - hole.extents.y * 0.5f, hole.position.z};
        status = tc->addObstacle(b, hole.extents.x, hole.extents.y, &ref);
    }
    // A full request queue is retried next frame.
    if (dtStatusSucceed(status)) {
        carveRef = ref;
        carved = hole;
    }
}

void NavMeshObstacle::Release(NavigationSystem& nav) {
    if (carveRef) nav.QueueObstacleRemoval(carveRef);
    if (blockerIndex >= 0 && nav.Crowd()) nav.Crowd()->removeAgent(blockerIndex);
    Forget();
}

void NavMeshObstacle::Forget() {
    carveRef = 0;
    blockerIndex = -1;
}

}  // namespace Engine

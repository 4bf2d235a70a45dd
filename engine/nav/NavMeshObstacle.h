#pragma once
// Something agents go around. Carving cuts it out of the mesh (paths avoid it; the mesh is re-carved when it
// moves more than carvingMoveThreshold or turns); without carving it only pushes agents aside through the
// crowd's local avoidance, as a standing crowd member.
#include "engine/core/Component.h"

namespace Engine {

class NavigationSystem;

class NavMeshObstacle : public Behaviour {
public:
    enum Shape { Capsule = 0, Box = 1 };

    int shape = Box;
    Vec3 center{0.0f};
    Vec3 size{1.0f};      // box
    float radius = 0.5f;  // capsule
    float height = 2.0f;  // capsule
    bool carving = false;
    float carvingMoveThreshold = 0.1f;

    bool IsCarved() const { return carveRef != 0; }

    void OnEnable() override;
    void OnDisable() override;

    // Driven by the NavigationSystem.
    void Sync(NavigationSystem& nav);
    void Release(NavigationSystem& nav);
    void Forget();  // the mesh and crowd it lived in are gone

private:
    struct Pose {
        Vec3 position{0.0f};
        Vec3 extents{0.0f};  // box half extents, or (radius, height, radius)
        float yaw = 0.0f;    // radians
    };
    Pose WorldPose() const;

    unsigned int carveRef = 0;
    int blockerIndex = -1;
    Pose carved;
};

}  // namespace Engine

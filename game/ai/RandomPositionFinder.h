#pragma once
// Scene service that hands out wander destinations. The first search wants a free spot on the walkable area
// (no person or vehicle within CollisionTestRadius); when that fails, any point of the mesh will do; when both
// fail, the world origin.
//
// The search samples the navigation mesh around the walker asking, up to MaxSamplingCount random points
// within maxDistance + the caller's extra distance. It is the search the pedestrian spawner will offer, and
// moves there with it.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace Engine {
class Transform;
}

namespace App::AI {

class RandomPositionFinder : public Engine::Behaviour {
public:
    static constexpr int MaxSamplingCount = 8;
    static constexpr float CollisionTestRadius = 10.0f;
    // Added to maxDistance by both wander searches.
    static constexpr float WanderExtraDistance = 35.0f;

    // Designer data: the radius of the search before the caller's extra distance, metres.
    float maxDistance = 25.0f;

    // A wander destination for the character whose root is `origin`; around the player without one.
    Engine::Vec3 GetRandomTargetPoint(const Engine::Transform* origin);

    // A random point of the mesh on the areas of `areaMask` within maxDistance + maxDistanceExtra of `origin`;
    // unless skipCollisionTest, one with nobody and no vehicle within CollisionTestRadius. `position` is the
    // origin of the world when it fails.
    bool TryFindPosition(Engine::Vec3& position, const Engine::Vec3& origin, int areaMask, float maxDistanceExtra,
                         bool skipCollisionTest);

private:
    bool Crowded(const Engine::Vec3& point) const;
};

}  // namespace App::AI

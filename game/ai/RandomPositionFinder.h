#pragma once
// Scene service that hands out wander destinations, found by the pedestrian spawner's search around the walker.
// The first search wants a free spot on the walkable area (nobody and no vehicle near it); when that fails, any
// point of the mesh will do, crowded or not; when both fail, the world's origin.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace Engine {
class Transform;
}
namespace App::Spawn {
class HumanSpawner;
}

namespace App::AI {

class RandomPositionFinder : public Engine::Behaviour {
public:
    // Added to the spawner's radius by both wander searches.
    static constexpr float WanderExtraDistance = 35.0f;

    Engine::Ref<Spawn::HumanSpawner> humanSpawner;
    bool initialized = false;

    // A wander destination for the character whose root is `origin`; around the player without one.
    Engine::Vec3 GetRandomTargetPoint(const Engine::Transform* origin);
};

}  // namespace App::AI

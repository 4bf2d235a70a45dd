#pragma once
// The floor of last resort. A player whose character drops below `height` (through the ground, off the edge of
// the map) has fallen out of the world: it is put back on the navigation mesh at the point nearest to where it
// fell (searched within `searchRadius` around that spot at the height of the start), or at the start when the
// mesh has nothing there, standing still, with one log line. The start is the object tagged
// "PlayerInitPosition", or where the character stood when this component started.
#include <nlohmann/json.hpp>

#include "engine/core/Component.h"

namespace Engine {
class World;
}

namespace App::Spawn {

class WorldFloor : public Engine::Behaviour {
public:
    static constexpr const char* SectionName = "worldFloor";

    // Designer data.
    float height = -100.0f;       // metres; below it nothing of the world is left to stand on
    float searchRadius = 50.0f;   // metres, around the point below which the character fell

    int recoveries = 0;

    // Where a character that fell out of the world at `fallenAt` is put back.
    Engine::Vec3 RecoveryPoint(const Engine::Vec3& fallenAt);

    static nlohmann::json Build(Engine::World& world);

    void Awake() override;
    void Start() override;
    void FixedUpdate() override;

private:
    Engine::Vec3 start{0.0f};
};

}  // namespace App::Spawn

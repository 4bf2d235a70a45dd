#pragma once
// The report's "spawners" section: what the pedestrian and vehicle spawners have put out and taken back, their
// caps and radii, the vehicles in the city by kind, and the pools' sizes and spare people.
#include <nlohmann/json.hpp>

namespace Engine {
class World;
}

namespace App::Spawn {

class SpawnReport {
public:
    static constexpr const char* SectionName = "spawners";

    SpawnReport() = delete;
    static void Add(Engine::World& world);
    static nlohmann::json Build(Engine::World& world);
};

}  // namespace App::Spawn

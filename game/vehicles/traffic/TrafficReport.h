#pragma once
// The street traffic's part of the run report: how many cars the traffic brains drive, how many of them are
// moving, standing at a light or queuing (standing elsewhere behind another car or an obstacle they see or wait
// for), how many brains are far enough to think rarely, and the wrecks in the streets.
#include <nlohmann/json.hpp>

namespace Engine {
class World;
}

namespace App::Vehicles {

class TrafficReport {
public:
    static constexpr const char* SectionName = "traffic";
    // Slower than this (m/s) a car counts as standing.
    static constexpr float MovingSpeed = 0.5f;
    static nlohmann::json Build(Engine::World& world);
    static void Add(Engine::World& world);
};

}  // namespace App::Vehicles

#pragma once
// The run report's "vehicles" section: the vehicle the player is bound to (its name, kind, whether the player
// sits in it, its speed, its height above the street, a car's gear, a helicopter's flight: parked, climbing,
// flying, landing or crashed, and its tilt: a motorbike's lean, a helicopter's visible body's, anything else's
// angle from upright), how many cars and motorbikes the scene holds and how many of them someone drives, and how
// many bicycles and gyroboards it holds and how many of them someone rides.
#include <nlohmann/json.hpp>

namespace Engine {
class World;
}

namespace App::Vehicles {

class VehicleReport {
public:
    static constexpr const char* SectionName = "vehicles";

    static void Add(Engine::World& world);
    static nlohmann::json Build(Engine::World& world);
};

}  // namespace App::Vehicles

#pragma once
// The run report's "damage" section: the vehicles burning now, how many have exploded so far, the wrecks in the
// streets, and the street items broken so far. `Wrecks` is what the traffic's section counts as well.
#include <nlohmann/json.hpp>

namespace Engine {
class World;
}

namespace App::Vehicles {

class VehicleDamageReport {
public:
    static constexpr const char* SectionName = "damage";

    static void Add(Engine::World& world);
    static nlohmann::json Build(Engine::World& world);
    // Burned wrecks present in the scene.
    static int Wrecks(Engine::World& world);
};

}  // namespace App::Vehicles

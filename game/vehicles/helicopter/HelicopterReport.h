#pragma once
// The run report's "helicopters" section: every police helicopter circuit with its state ("hidden", "flying",
// "down" once its helicopter has crashed, "gone" once it has been taken away) and where its helicopter is.
#include <nlohmann/json.hpp>

namespace Engine {
class World;
}

namespace App::Vehicles {

class HelicopterReport {
public:
    static constexpr const char* SectionName = "helicopters";

    static void Add(Engine::World& world);
    static nlohmann::json Build(Engine::World& world);
};

}  // namespace App::Vehicles

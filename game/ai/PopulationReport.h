#pragma once
// The population's part of the run report: the pedestrians by kind (police, paramedics, gang members, armed
// people, civilians) and by the behaviour module that runs, and how many lie dead.
#include <string>

#include <nlohmann/json.hpp>

namespace Engine {
class World;
}

namespace App::AI {

class AITransitions;

class PopulationReport {
public:
    static constexpr const char* SectionName = "population";
    static nlohmann::json Build(Engine::World& world);
    // "police", "paramedic", "gang", "armed", "civilian" or "other".
    static std::string KindOf(const AITransitions& pedestrian);
};

}  // namespace App::AI

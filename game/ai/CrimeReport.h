#pragma once
// The crime part of the run report: the criminality, the stars, whether the player is busted, and what the
// police perceive (when the player last made a noise, how many people track the player now).
#include <nlohmann/json.hpp>

namespace Engine {
class World;
}

namespace App::AI {

class CrimeReport {
public:
    static constexpr const char* SectionName = "crime";
    static nlohmann::json Build(Engine::World& world);
};

}  // namespace App::AI

#pragma once
// The walkers' part of the run report: how many characters walk by which command, how many steer off the
// navigation mesh and how many are far enough to be updated rarely, and what the player's own walker does.
#include <nlohmann/json.hpp>

namespace Engine {
class World;
}

namespace App::AI {

class WalkerReport {
public:
    static constexpr const char* SectionName = "walkers";
    static nlohmann::json Build(Engine::World& world);
};

}  // namespace App::AI

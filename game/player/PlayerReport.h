#pragma once
// Adds the player's state at exit to the run report: position, velocity, grounded flag and running mode.
#include <nlohmann/json.hpp>

#include "engine/core/Component.h"

namespace Engine {
class World;
}

namespace App::Player {

class PlayerReport : public Engine::Behaviour {
public:
    static constexpr const char* SectionName = "player";

    // The section as it reads now; empty fields when the scene has no player.
    static nlohmann::json Build(Engine::World& world);

    void Awake() override;
};

}  // namespace App::Player

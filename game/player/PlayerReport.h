#pragma once
// Adds the player's state at exit to the run report: where it is and faces, how it really moves (its measured
// velocity, and whether a probe finds ground under its feet), its running mode and powers, its health, armour,
// ragdoll and coins, the pick-ups it collected, where the rope last struck, and the automatic walk to a car
// (whether it runs, how far the door handle still is).
#include <nlohmann/json.hpp>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace Engine {
class World;
}

namespace App::Player {

class PlayerReport : public Engine::Behaviour {
public:
    static constexpr const char* SectionName = "player";
    // Ground this far below the feet counts as under them.
    static constexpr float GroundProbeBelowFeet = 0.2f;

    // The section as it reads now; empty fields when the scene has no player.
    static nlohmann::json Build(Engine::World& world);

    // The body's own motion over the last physics step, whatever drove it (locomotion, rope, flight, a wall in
    // the way); zero before the first step.
    Engine::Vec3 RealVelocity() const;
    // A ray from just above the feet finds ground (what the locomotion walks on) within GroundProbeBelowFeet.
    bool OnGround() const;

    void Awake() override;
    void FixedUpdate() override;

private:
    Engine::Vec3 stepStart{0.0f};
    float stepLength = 0.0f;
};

}  // namespace App::Player

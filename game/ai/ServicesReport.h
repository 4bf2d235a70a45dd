#pragma once
// The city services' part of the run report: the ambulances (and how many are on a call, heading for a body or
// waiting for their paramedic), the paramedics (out of their ambulance, and treating a body), and the bodies
// they brought back; the fire trucks (heading for a fire, and spraying it, whoever drives); the police helicopter
// (flying its circuit, the player in its line of fire, and the rounds and rockets it fired).
#include <nlohmann/json.hpp>

namespace Engine {
class World;
}

namespace App::AI {

class ServicesReport {
public:
    static constexpr const char* SectionName = "services";
    static nlohmann::json Build(Engine::World& world);
    static void Register(Engine::World& world);
};

}  // namespace App::AI

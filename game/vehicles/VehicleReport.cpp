#include "game/vehicles/VehicleReport.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/data/RunReport.h"
#include "engine/physics/CarController.h"
#include "game/player/PlayerController.h"
#include "game/vehicles/CarDriver.h"
#include "game/vehicles/VehicleComponents.h"
#include "game/vehicles/traffic/AIVehicle.h"

namespace App::Vehicles {

namespace {
// Two decimals: enough to read, and the same text from the same run.
double Rounded(float v) { return std::round(static_cast<double>(v) * 100.0) / 100.0; }
}  // namespace

void VehicleReport::Add(Engine::World& world) {
    Engine::RunReport::AddSection(world, SectionName, [](Engine::World& w) { return Build(w); });
}

nlohmann::json VehicleReport::Build(Engine::World& world) {
    nlohmann::json out = nlohmann::json::object();
    int cars = 0, driven = 0;
    for (const VehicleComponents* vehicle : world.FindObjectsOfType<VehicleComponents>()) {
        if (vehicle->type != VehicleType::Car) continue;
        ++cars;
        if (vehicle->driver) ++driven;
    }
    out["cars"] = cars;
    out["carsDriven"] = driven;

    nlohmann::json player = nullptr;
    const auto* controller = world.FindObjectOfType<Player::PlayerController>();
    const auto* driver = controller ? controller->GetGameObject().GetComponent<CarDriver>() : nullptr;
    const VehicleComponents* vehicle = driver && driver->running ? driver->Vehicle() : nullptr;
    if (vehicle) {
        player = nlohmann::json{{"name", vehicle->GetGameObject().Name()},
                                {"type", VehicleTypeName(vehicle->type)},
                                {"seated", driver->SittingInVehicle()},
                                {"speedKmh", Rounded(vehicle->SpeedKmh())}};
        if (const auto* car = vehicle->GetComponent<Engine::CarController>()) player["gear"] = car->CurrentGear();
    }
    out["playerVehicle"] = player;
    return out;
}

}  // namespace App::Vehicles

#include "game/vehicles/VehicleReport.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/data/RunReport.h"
#include "engine/physics/CarController.h"
#include "game/player/PlayerController.h"
#include "game/player/cockpit/TiltController.h"
#include "game/vehicles/AbstractVehicleDriver.h"
#include "game/vehicles/VehicleComponents.h"
#include "game/vehicles/helicopter/HelicopterManager.h"
#include "game/vehicles/motorbike/MotorbikeAnimator.h"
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
    int cars = 0, driven = 0, bikes = 0, ridden = 0, streetVehicles = 0, riders = 0;
    for (const VehicleComponents* vehicle : world.FindObjectsOfType<VehicleComponents>()) {
        if (vehicle->type == VehicleType::Car) {
            ++cars;
            if (vehicle->driver) ++driven;
        } else if (vehicle->type == VehicleType::Bike) {
            ++bikes;
            if (vehicle->driver) ++ridden;
        } else if (vehicle->type == VehicleType::Bicycle || vehicle->type == VehicleType::Gyroboard) {
            ++streetVehicles;
            if (vehicle->driver) ++riders;
        }
    }
    out["cars"] = cars;
    out["carsDriven"] = driven;
    out["motorbikes"] = bikes;
    out["motorbikesRidden"] = ridden;
    out["streetVehicles"] = streetVehicles;
    out["riders"] = riders;

    nlohmann::json player = nullptr;
    const auto* controller = world.FindObjectOfType<Player::PlayerController>();
    const AbstractVehicleDriver* driver = nullptr;
    if (controller)
        for (const AbstractVehicleDriver* candidate : controller->GetGameObject().GetComponents<AbstractVehicleDriver>())
            if (candidate->running) {
                driver = candidate;
                break;
            }
    const VehicleComponents* vehicle = driver ? driver->Vehicle() : nullptr;
    if (vehicle) {
        player = nlohmann::json{{"name", vehicle->GetGameObject().Name()},
                                {"type", VehicleTypeName(vehicle->type)},
                                {"seated", driver->SittingInVehicle()},
                                {"speedKmh", Rounded(vehicle->SpeedKmh())}};
        if (const auto* car = vehicle->GetComponent<Engine::CarController>()) player["gear"] = car->CurrentGear();
        const Engine::Transform& body = vehicle->GetTransform();
        // The city's ground lies at zero: the height is how high the vehicle is above the street.
        player["heightM"] = Rounded(body.Position().y);
        // A motorbike's model leans (positive to the left) while its body stays upright; anything else tilts as
        // a whole, by the angle of its up axis from the vertical; but a helicopter's frame never tilts: its
        // visible body, on its own object below, does.
        const Engine::Transform* tilted = &body;
        if (const auto* tilt = vehicle->GetComponentInChildren<Player::TiltController>(true)) tilted = &tilt->GetTransform();
        if (const auto* model = vehicle->GetComponent<Motorbike::MotorbikeAnimator>())
            player["tiltDeg"] = Rounded(model->lastTiltAngle);
        else
            player["tiltDeg"] = Rounded(std::acos(std::clamp(tilted->Up().y, -1.0f, 1.0f)) * Engine::Math::Rad2Deg);
        if (const auto* helicopter = dynamic_cast<const HelicopterManager*>(vehicle->helicopterManager.Get()))
            player["flight"] = helicopter->State();
    }
    out["playerVehicle"] = player;
    return out;
}

}  // namespace App::Vehicles

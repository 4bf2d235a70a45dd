#pragma once
// What other subsystems ask about the player (distance, vehicle) without knowing which character is current;
// served through the service locator.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace App::Vehicles {
class CarDriver;
class BikeDriver;
class BicycleDriver;
class GyroboardDriver;
class VehicleComponents;
}  // namespace App::Vehicles

namespace App::Player {

class PlayerMonitor : public Engine::Behaviour {
public:
    float GetDistance(const Engine::Vec3& positionFrom) const;
    // Car, bike, bicycle or gyroboard; the helicopter does not count.
    bool SittingInVehicle() const;
    // The first driver's vehicle in the order car, bike, bicycle, gyroboard; nullptr when none holds one.
    Vehicles::VehicleComponents* GetVehicle() const;
    bool UsingFiretruck() const;

    Engine::Ref<Vehicles::CarDriver> carDriver;
    Engine::Ref<Vehicles::BikeDriver> bikeDriver;
    Engine::Ref<Vehicles::BicycleDriver> bicycleDriver;
    Engine::Ref<Vehicles::GyroboardDriver> gyroboardDriver;

protected:
    void Awake() override;
};

}  // namespace App::Player

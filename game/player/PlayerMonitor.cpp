/*
 * Answers where the player is and what it drives by polling four driver components that Awake
 * looks up on the same object. The queries store nothing, so an answer is as current as the
 * drivers themselves. A driver whose reference is empty is passed over.
 */
#include "game/player/PlayerMonitor.h"

#include "engine/core/Transform.h"
#include "game/core/ComponentLookupExtensions.h"
#include "game/vehicles/BicycleDriver.h"
#include "game/vehicles/BikeDriver.h"
#include "game/vehicles/CarDriver.h"
#include "game/vehicles/GyroboardDriver.h"

namespace App::Player {

void PlayerMonitor::Awake() {
    carDriver.Reset(GetComponentSafe<Vehicles::CarDriver>(*this));
    bikeDriver.Reset(GetComponentSafe<Vehicles::BikeDriver>(*this));
    bicycleDriver.Reset(GetComponentSafe<Vehicles::BicycleDriver>(*this));
    gyroboardDriver.Reset(GetComponentSafe<Vehicles::GyroboardDriver>(*this));
}

float PlayerMonitor::GetDistance(const Engine::Vec3& positionFrom) const {
    return glm::distance(GetTransform().Position(), positionFrom);
}

bool PlayerMonitor::SittingInVehicle() const {
    // The four types share AbstractVehicleDriver, so one loop can ask them all. The question here
    // is whether a driver is seated, while GetVehicle asks which vehicle it holds.
    const Vehicles::AbstractVehicleDriver* drivers[] = {carDriver.Get(), bikeDriver.Get(), bicycleDriver.Get(),
                                                        gyroboardDriver.Get()};
    for (const auto* d : drivers)
        if (d && d->SittingInVehicle()) return true;
    return false;
}

Vehicles::VehicleComponents* PlayerMonitor::GetVehicle() const {
    const Vehicles::AbstractVehicleDriver* drivers[] = {carDriver.Get(), bikeDriver.Get(), bicycleDriver.Get(),
                                                        gyroboardDriver.Get()};
    for (const auto* d : drivers)
        if (d && d->Vehicle()) return d->Vehicle();
    return nullptr;
}

// True while the car driver holds a vehicle whose playerFiretruckControl is set; the other three
// drivers are not asked.
bool PlayerMonitor::UsingFiretruck() const {
    const Vehicles::CarDriver* car = carDriver.Get();
    const Vehicles::VehicleComponents* vehicle = car ? car->Vehicle() : nullptr;
    return vehicle && vehicle->playerFiretruckControl;
}

}  // namespace App::Player

#pragma once
// What a character carries to get into, drive and leave one kind of vehicle.
// This is the minimal version that the character's wiring asks about; the full version comes with the vehicles.
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "game/vehicles/VehicleComponents.h"

namespace App::Vehicles {

class AbstractVehicleDriver : public Engine::Behaviour {
public:
    // The character is bound to a vehicle (walking to it, getting on, seated or getting off).
    bool running = false;
    // The vehicle in use; kept after leaving it.
    Engine::Ref<VehicleComponents> vehicleComponents;

    virtual bool SittingInVehicle() const { return running && vehicleComponents; }
    VehicleComponents* Vehicle() const { return vehicleComponents.Get(); }

    // Fires just before the driver starts.
    Engine::Event<> BeforeRun;
    // Tries to take the vehicle whose door handle the character touches (the target handle when
    // useTargetTrigger); `running` tells afterwards whether it worked.
    virtual void Run(bool /*onlyThrowOutDriver*/, bool /*useTargetTrigger*/, bool /*isPassenger*/) {}
    // Leaves the vehicle.
    virtual void Stop() { running = false; }
};

}  // namespace App::Vehicles

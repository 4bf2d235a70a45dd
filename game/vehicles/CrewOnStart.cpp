/*
 * Creates one person from the template at the vehicle's seat and starts its driver already
 * sitting, skipping the walk and the getting-on animations.
 */
#include "game/vehicles/CrewOnStart.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/data/AssetDatabase.h"
#include "game/core/ComponentLookupExtensions.h"
#include "game/vehicles/BikeDriver.h"
#include "game/vehicles/CarDriver.h"
#include "game/vehicles/VehicleComponents.h"

namespace App::Vehicles {

void CrewOnStart::Start() {
    VehicleComponents* vehicle = GetComponentSafe<VehicleComponents>(*this);
    // A vehicle that already has a driver is left alone, as is one with an empty template id.
    if (!vehicle || driverTemplate.id.empty() || vehicle->driver) return;
    // Without a sit point the person appears at this object's own position.
    Engine::Transform* seat = vehicle->sitPoint.Get();
    const Engine::Transform& at = seat ? *seat : GetTransform();
    Engine::World& world = GetWorld();
    Engine::GameObject* person =
        world.GetOrAddSystem<Engine::AssetDatabase>().Instantiate(world, driverTemplate, at.Position(), at.Rotation());
    if (!person) return;
    person->SetName(driverName);
    const bool bike = vehicle->type == VehicleType::Bike;
    // Kinds other than Bike go through CarDriver, so the template must carry the matching driver.
    // If it does not, the person stays in the scene unseated and the lack is logged.
    AbstractVehicleDriver* driver = bike ? static_cast<AbstractVehicleDriver*>(person->GetComponent<BikeDriver>())
                                         : person->GetComponent<CarDriver>();
    if (!driver) {
        LogComponentMissing("on", bike ? "BikeDriver" : "CarDriver", person->Name());
        return;
    }
    driver->RunDirectlySitting(vehicle);
}

}  // namespace App::Vehicles

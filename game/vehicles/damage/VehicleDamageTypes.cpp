/*
 * Registers the damage components, together with the skid effect and the siren, under text names
 * in the shared type registry. Each chain gives the base first, then the fields and methods that
 * can be named from outside C++. Members left out of a chain get no text name from it.
 */
#include "game/vehicles/damage/VehicleDamageTypes.h"

#include "engine/core/TypeRegistry.h"
#include "engine/audio/AudioSource.h"
#include "engine/data/Fields.h"
#include "engine/render/Light.h"
#include "game/vehicles/damage/BreakableItem.h"
#include "game/vehicles/damage/VehicleExplosion.h"
#include "game/vehicles/damage/WreckDestroyer.h"
#include "game/vehicles/damage/odkopVehicle.h"
#include "game/vehicles/sirene/SireneController.h"
#include "game/vehicles/skid/SkidEffectControl.h"

namespace App::Vehicles {

void RegisterVehicleDamageTypes() {
    auto& r = Engine::TypeRegistry::Instance();
    // AddForceVehicle is registered here, on WreckDestroyer and on BreakableItem under the same
    // string, so one message name fits all three. BreakableItem sends that very string to its
    // replacement, so a rename has to cover the sender as well.
    r.Register<VehicleExplosion>("VehicleExplosion")
        .Base<Engine::Behaviour>()
        .Field("burnedVehicleTemplate", &VehicleExplosion::burnedVehicleTemplate)
        .Field("engineFire1", &VehicleExplosion::engineFire1)
        .Field("engineFire2", &VehicleExplosion::engineFire2)
        .Field("wreckPosition", &VehicleExplosion::wreckPosition)
        .Field("Car", &VehicleExplosion::Car)
        .Method("AddForceVehicle", &VehicleExplosion::AddForceVehicle)
        .Method("KickOffPassenger", &VehicleExplosion::KickOffPassenger)
        .Method("Explode", &VehicleExplosion::Explode);
    r.Register<WreckDestroyer>("WreckDestroyer")
        .Base<Engine::Behaviour>()
        .Method("AddForceVehicle", &WreckDestroyer::AddForceVehicle);
    // Only the two designer fields are listed. The state kept while running, such as broken and
    // player, and the constants, such as BreakMomentum, are not registered.
    r.Register<BreakableItem>("BreakableItem")
        .Base<Engine::Behaviour>()
        .Field("staticObject", &BreakableItem::staticObject)
        .Field("DynamicObject", &BreakableItem::DynamicObject)
        .Method("AddForceVehicle", &BreakableItem::AddForceVehicle);
    r.Register<odkopVehicle>("odkopVehicle")
        .Base<Engine::Behaviour>()
        .Field("radius", &odkopVehicle::radius)
        .Field("power", &odkopVehicle::power);
    // The text name leaves out the Skid namespace, as the siren's below leaves out Sirene, so
    // class names must stay distinct across namespaces to keep these strings unique.
    r.Register<Skid::SkidEffectControl>("SkidEffectControl")
        .Base<Engine::Behaviour>()
        .Field("audioSource", &Skid::SkidEffectControl::audioSource)
        .Field("isBike", &Skid::SkidEffectControl::isBike);
    // Run and Stop are registered so that the siren can be switched by name.
    r.Register<Sirene::SireneController>("SireneController")
        .Base<Engine::Behaviour>()
        .Field("light1", &Sirene::SireneController::light1)
        .Field("light2", &Sirene::SireneController::light2)
        .Field("speed", &Sirene::SireneController::speed)
        .Field("maxLightIntensity", &Sirene::SireneController::maxLightIntensity)
        .Field("sound", &Sirene::SireneController::sound)
        .Method("Run", &Sirene::SireneController::Run)
        .Method("Stop", &Sirene::SireneController::Stop);
}

}  // namespace App::Vehicles

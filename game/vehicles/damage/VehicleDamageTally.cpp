/*
 * Gives all callers the same tally, held in the world's slot.
 */
#include "game/vehicles/damage/VehicleDamageTally.h"

#include "engine/core/World.h"

namespace App::Vehicles {

VehicleDamageTally& VehicleDamageTally::Of(Engine::World& world) { return world.Slot<VehicleDamageTally>(); }

}  // namespace App::Vehicles

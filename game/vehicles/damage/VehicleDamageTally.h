#pragma once
// What vehicle damage has done in this world so far, for the run report: vehicles that exploded and street items
// that broke. Lives in the world, so each run (and each test's world) counts from nothing.
namespace Engine {
class World;
}

namespace App::Vehicles {

struct VehicleDamageTally {
    int exploded = 0;
    int itemsBroken = 0;

    static VehicleDamageTally& Of(Engine::World& world);
};

}  // namespace App::Vehicles

/*
 * Builds the masks from kinds and from smaller masks. Members are initialised in the order the
 * class declares them, so the basic groups must stay declared before the masks that merge them.
 */
#include "game/core/WhoIsMasks.h"

namespace App {

WhoIsMasks::WhoIsMasks(const WhoIsEntities& e)
    : AllVehicles{e.Vehicle, e.Bicycle, e.Gyroboard},
      AllHumans{e.Player, e.Enemy},
      AllRagdollableHumans{e.RagdollablePlayer, e.RagdollableEnemy},
      AllStreetVehicles{e.Bicycle, e.Gyroboard},
      BulletImpactResolving(MergeMasks({AllHumans, AllVehicles, {e.RagdollPart, e.Lamp}})),
      FiretruckWater(MergeMasks({AllHumans, AllVehicles, {e.RagdollPart}})),
      MolotovExplosion(MergeMasks({AllRagdollableHumans, AllVehicles})),
      Flamethrower(MergeMasks({AllRagdollableHumans, AllVehicles})),
      GarageInterior{e.Vehicle, e.Player},
      AIScanner(MergeMasks({AllVehicles, {e.Player}})) {}

// Joins the masks in the order given and keeps duplicates. BulletImpactResolving gets 2 + 3 + 2 =
// 7 kinds, Player first and Lamp last.
WhoIsMask WhoIsMasks::MergeMasks(std::initializer_list<WhoIsMask> masks) {
    WhoIsMask merged;
    for (const WhoIsMask& mask : masks) merged.insert(merged.end(), mask.begin(), mask.end());
    return merged;
}

}  // namespace App

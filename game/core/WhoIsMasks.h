#pragma once
// Named groups of entity kinds, each asked by one kind of effect. The order inside a mask is the order in which
// the kinds are tried.
#include <initializer_list>

#include "game/core/WhoIsEntities.h"

namespace App {

class WhoIsMasks {
public:
    explicit WhoIsMasks(const WhoIsEntities& e);

    static WhoIsMask MergeMasks(std::initializer_list<WhoIsMask> masks);

    WhoIsMask AllVehicles;
    WhoIsMask AllHumans;
    WhoIsMask AllRagdollableHumans;
    WhoIsMask AllStreetVehicles;
    WhoIsMask BulletImpactResolving;
    WhoIsMask FiretruckWater;
    WhoIsMask MolotovExplosion;
    WhoIsMask Flamethrower;
    WhoIsMask GarageInterior;
    WhoIsMask AIScanner;
};

}  // namespace App

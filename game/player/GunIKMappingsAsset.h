#pragma once
// The designer's hand placements, one per gun type; searched in list order.
#include <vector>

#include "engine/data/DataAsset.h"
#include "game/player/GunIKMapping.h"

namespace App::Player {

class GunIKMappingsAsset : public Engine::DataAsset {
public:
    std::vector<GunIKMapping> mappings;

    // Index of the first mapping for the type, or -1.
    int GetIndex(GunType gunType) const;
    // Copies the first mapping for the type; without one the output is all zero (no right-hand IK) and false.
    bool TryGetMapping(GunType gunType, GunIKMapping& mapping) const;
};

}  // namespace App::Player

/*
 * Looks up a gun type's mapping by a linear search, in which the first of several duplicates wins.
 */
#include "game/player/GunIKMappingsAsset.h"

namespace App::Player {

int GunIKMappingsAsset::GetIndex(GunType gunType) const {
    for (size_t i = 0; i < mappings.size(); ++i)
        if (mappings[i].gunType == gunType) return static_cast<int>(i);
    return -1;
}

bool GunIKMappingsAsset::TryGetMapping(GunType gunType, GunIKMapping& mapping) const {
    int i = GetIndex(gunType);
    if (i < 0) {
        mapping = GunIKMapping();
        // A default mapping holds the identity rotation (1, 0, 0, 0), so it is zeroed separately.
        mapping.rightHandIKLocalRotation = Engine::Quat(0, 0, 0, 0);
        return false;
    }
    mapping = mappings[static_cast<size_t>(i)];
    return true;
}

}  // namespace App::Player

/*
 * Looks up a scanner's zone by distance with a linear search.
 */
#include "game/ai/AIScannerZonesAsset.h"

namespace App::AI {

const AIScannerZone* AIScannerZonesAsset::GetZone(float distance) const {
    // The first match wins, hence the ascending order: with zones to 10 and 30, 10 gives the first
    // and 12 the second.
    for (const AIScannerZone& zone : zones)
        if (zone.maxDistance >= distance) return &zone;
    return nullptr;
}

}  // namespace App::AI

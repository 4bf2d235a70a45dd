#pragma once
// The distance zones of a kind of scanner, ordered by increasing distance.
#include <vector>

#include "engine/data/DataAsset.h"
#include "game/ai/AIScannerZone.h"

namespace App::AI {

class AIScannerZonesAsset : public Engine::DataAsset {
public:
    std::vector<AIScannerZone> zones;

    // The first zone that reaches out to `distance`; nullptr beyond the last one.
    const AIScannerZone* GetZone(float distance) const;
};

}  // namespace App::AI

#pragma once
// One distance band of a scanner: out to maxDistance, whether the player can be newly spotted there, how long a
// sighting keeps track, and whether the view cone and the line of sight matter for new and for kept sightings.
#include "engine/data/Fields.h"

namespace App::AI {

struct AIScannerZone {
    float maxDistance = 0.0f;
    bool trackNew = false;
    float keepTrackDuration = 0.0f;
    bool use360Angle = false;
    bool useRaycast = false;
    bool useRaycastTracked = false;

    static void Describe(Engine::StructFields<AIScannerZone>& f) {
        f.Field("maxDistance", &AIScannerZone::maxDistance)
            .Field("trackNew", &AIScannerZone::trackNew)
            .Field("keepTrackDuration", &AIScannerZone::keepTrackDuration)
            .Field("use360Angle", &AIScannerZone::use360Angle)
            .Field("useRaycast", &AIScannerZone::useRaycast)
            .Field("useRaycastTracked", &AIScannerZone::useRaycastTracked);
    }
};

}  // namespace App::AI

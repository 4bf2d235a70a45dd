/*
 * Fills a hand mapping from a target transform and lists its fields by name for the data layer.
 */
#include "game/player/GunIKMapping.h"

#include "engine/data/Fields.h"

namespace App::Player {

// The local pose is copied, so moving the target later does not change the mapping.
GunIKMapping::GunIKMapping(GunType gunType, const Engine::Transform* rightHandIKTarget) : gunType(gunType) {
    if (!rightHandIKTarget) return;
    useRightHandIK = true;
    rightHandIKLocalPosition = rightHandIKTarget->LocalPosition();
    rightHandIKLocalRotation = rightHandIKTarget->LocalRotation();
}

// A member missing from this list is unknown to whatever reads the fields by name.
void GunIKMapping::Describe(Engine::StructFields<GunIKMapping>& f) {
    f.Field("gunType", &GunIKMapping::gunType)
        .Field("useLeftHandIKOffset", &GunIKMapping::useLeftHandIKOffset)
        .Field("leftHandOffset", &GunIKMapping::leftHandOffset)
        .Field("useRightHandIK", &GunIKMapping::useRightHandIK)
        .Field("rightHandIKLocalPosition", &GunIKMapping::rightHandIKLocalPosition)
        .Field("rightHandIKLocalRotation", &GunIKMapping::rightHandIKLocalRotation);
}

}  // namespace App::Player

/*
 * Binds the two data keys of a mapping item to its members, for reading from the asset.
 */
#include "game/weapons/SkeletonMappingAsset.h"

#include "engine/data/Fields.h"

namespace App::Player::SkeletonEffect {

void SkeletonMappingItem::Describe(Engine::StructFields<SkeletonMappingItem>& f) {
    f.Field("bone", &SkeletonMappingItem::bone).Field("difference", &SkeletonMappingItem::difference);
}

}  // namespace App::Player::SkeletonEffect

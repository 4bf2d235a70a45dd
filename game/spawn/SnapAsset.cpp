/*
 * Finds an object's group by comparing tid hashes, not strings, and appends a group when none
 * matches. A returned pointer stays valid only until groups next grows or is reassigned.
 */
#include "game/spawn/SnapAsset.h"

namespace App::Spawn {

SnapGroup* SnapAsset::TryGetBySnappedObject(SnappedObject& snappedObject) {
    const int32_t hash = snappedObject.GetTidHash();
    for (SnapGroup& group : groups)
        if (group.GetTidHash() == hash) return &group;
    return nullptr;
}

void SnapAsset::SaveSnap(const SnapItem& snapItem, SnappedObject& snappedObject) {
    SnapGroup* group = TryGetBySnappedObject(snappedObject);
    if (!group) {
        groups.push_back(SnapGroup{snappedObject.tid, {}, false, 0});
        group = &groups.back();
    }
    group->SaveSnap(snapItem);
}

}  // namespace App::Spawn

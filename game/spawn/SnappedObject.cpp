/*
 * Hashes with SnapGroup's own function, so that an object and its group compare equal.
 */
#include "game/spawn/SnappedObject.h"

#include "game/spawn/SnapGroup.h"

namespace App::Spawn {

int32_t SnappedObject::GetTidHash() {
    if (!tidHashLoaded) {
        tidHash = SnapGroup::HashTid(tid);
        tidHashLoaded = true;
    }
    return tidHash;
}

}  // namespace App::Spawn

/*
 * Keeps the poses in a plain vector searched by index, and identifies the group by a cached hash
 * of its tid. Changing tid after the first GetTidHash leaves the old hash in place.
 */
#include "game/spawn/SnapGroup.h"

namespace App::Spawn {

void SnapGroup::SaveSnap(const SnapItem& snap) {
    for (SnapItem& stored : snaps)
        if (stored.index == snap.index) {
            stored = snap;
            return;
        }
    snaps.push_back(snap);
}

// On a miss snap is left untouched, so the caller must check the result.
bool SnapGroup::TryGetByIndex(int32_t snapIndex, SnapItem& snap) const {
    for (const SnapItem& stored : snaps)
        if (stored.index == snapIndex) {
            snap = stored;
            return true;
        }
    return false;
}

int32_t SnapGroup::GetTidHash() {
    if (!tidHashLoaded) {
        tidHash = HashTid(tid);
        tidHashLoaded = true;
    }
    return tidHash;
}

int32_t SnapGroup::HashTid(const std::string& tid) {
    // FNV-1a.
    uint32_t hash = 2166136261u;
    // Unsigned bytes keep characters above 127 from being sign-extended where plain char is
    // signed.
    for (unsigned char c : tid) {
        hash ^= c;
        hash *= 16777619u;
    }
    return static_cast<int32_t>(hash);
}

}  // namespace App::Spawn

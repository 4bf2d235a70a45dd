#pragma once
// The stored poses of one object (named by its tid), by index; at most one pose per index.
#include <cstdint>
#include <string>
#include <vector>

#include "game/spawn/SnapItem.h"

namespace App::Spawn {

struct SnapGroup {
    std::string tid;
    std::vector<SnapItem> snaps;
    bool tidHashLoaded = false;
    int32_t tidHash = 0;

    // Overwrites the pose with the same index, or adds it.
    void SaveSnap(const SnapItem& snap);
    bool TryGetByIndex(int32_t snapIndex, SnapItem& snap) const;
    // The tid's hash, computed once.
    int32_t GetTidHash();

    // The same string always hashes the same, on every machine and run.
    static int32_t HashTid(const std::string& tid);

    static void Describe(Engine::StructFields<SnapGroup>& f) { f.Field("tid", &SnapGroup::tid).Field("snaps", &SnapGroup::snaps); }
};

}  // namespace App::Spawn

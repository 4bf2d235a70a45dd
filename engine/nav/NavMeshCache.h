#pragma once
// On-disk copy of a scene's tile layers, keyed by the hash of the build input. Layout (little-endian):
//   u32 magic "HCNV", u32 version, u64 input hash, u32 layer count, u64 payload bytes, u64 payload FNV-1a,
//   then per layer: u32 size, bytes.
// A file is used only when every one of these checks out and every layer is well formed; otherwise the caller
// rebuilds and overwrites it.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/nav/NavGrid.h"
#include "engine/nav/NavTileBuilder.h"

namespace Engine {

class NavMeshCache {
public:
    static constexpr uint32_t Magic = 0x564E4348u;  // "HCNV"
    static constexpr uint32_t Version = 1;

    enum class Result { Loaded, Missing, Stale, Invalid };
    static Result Read(const std::string& path, uint64_t hash, const NavGrid& grid,
                       std::vector<NavTileBuilder::Blob>& blobs, std::string& reason);
    // Written to a temporary file and renamed, so a crash mid-write never leaves a half file under the name.
    static bool Write(const std::string& path, uint64_t hash, const std::vector<NavTileBuilder::Blob>& blobs);
};

}  // namespace Engine

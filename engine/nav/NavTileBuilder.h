#pragma once
// Voxelises the input with Recast, one tile at a time, into the tile cache's layer blobs. The blobs are what
// the disk cache stores; the polygon mesh is made from them at load and again whenever obstacles change.
#include <vector>

#include "engine/nav/NavBuildInput.h"
#include "engine/nav/NavGrid.h"

struct dtTileCacheCompressor;

namespace Engine {

class NavTileBuilder {
public:
    using Blob = std::vector<unsigned char>;
    // Areas in the layers are stored as area + 1, since 0 means "not walkable" to the tile cache.
    static std::vector<Blob> BuildLayers(const NavBuildInput& input, const NavGrid& grid,
                                         dtTileCacheCompressor& compressor);
};

}  // namespace Engine

#pragma once
// The runtime navigation mesh: the tile cache holding the voxel layers, the polygon mesh made from them and a
// query object. Obstacles are carved by the tile cache, which rebuilds the touched tiles in Update.
#include <memory>
#include <string>
#include <vector>

#include "engine/nav/NavBuildSettings.h"
#include "engine/nav/NavGrid.h"
#include "engine/nav/NavTileBuilder.h"

class dtNavMesh;
class dtNavMeshQuery;
class dtTileCache;
struct dtTileCacheAlloc;
struct dtTileCacheCompressor;
struct dtTileCacheMeshProcess;

namespace Engine {

class NavMeshData {
public:
    NavMeshData();
    ~NavMeshData();
    NavMeshData(const NavMeshData&) = delete;
    NavMeshData& operator=(const NavMeshData&) = delete;

    // Sets up empty containers for `layerCount` layers over the grid.
    bool Init(const NavBuildSettings& settings, const NavGrid& grid, int layerCount, std::string& error);
    // Adds layer blobs and makes their polygons; false (with the reason) when a blob is malformed.
    bool AddLayers(const std::vector<NavTileBuilder::Blob>& blobs, std::string& error);
    // Rebuilds the tiles touched by obstacle changes since the last call.
    void Update();

    dtNavMesh* Mesh() const { return navMesh; }
    dtNavMeshQuery* Query() const { return query; }
    dtTileCache* TileCache() const { return tileCache; }
    const NavGrid& Grid() const { return grid; }
    dtTileCacheCompressor& Compressor() { return *compressor; }

    // Layer blob validation shared with the cache reader.
    static bool ValidLayerBlob(const NavTileBuilder::Blob& blob, const NavGrid& grid, std::string& error);

private:
    NavGrid grid;
    std::unique_ptr<dtTileCacheAlloc> alloc;
    std::unique_ptr<dtTileCacheCompressor> compressor;
    std::unique_ptr<dtTileCacheMeshProcess> meshProcess;
    dtNavMesh* navMesh = nullptr;
    dtNavMeshQuery* query = nullptr;
    dtTileCache* tileCache = nullptr;
};

// The layer store keeps bytes as they are: layers are small and rebuilding tiles is the hot path.
std::unique_ptr<dtTileCacheCompressor> MakeNavCompressor();

}  // namespace Engine

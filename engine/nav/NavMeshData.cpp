/*
 * Turns stored voxel layers into a Detour navigation mesh and keeps it current as obstacles
 * change. Init sizes and creates the tile cache, the polygon mesh and the query; AddLayers then
 * checks each layer, gives a copy to the tile cache and has its polygons built. During that build
 * the tile cache calls back into the compressor and the area process defined here. Update later
 * applies queued obstacle changes to the same mesh, so Init has to succeed before layers are
 * added.
 */
#include "engine/nav/NavMeshData.h"

#include <DetourAlloc.h>
#include <DetourCommon.h>
#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>
#include <DetourNavMeshQuery.h>
#include <DetourTileCache.h>
#include <DetourTileCacheBuilder.h>

#include <algorithm>
#include <cstring>

namespace Engine {

namespace {

// Copies bytes unchanged in both directions. ValidLayerBlob relies on this: it expects the
// uncompressed cell data right after the header.
class PassThroughCompressor : public dtTileCacheCompressor {
public:
    int maxCompressedSize(const int bufferSize) override { return bufferSize; }
    dtStatus compress(const unsigned char* buffer, const int bufferSize, unsigned char* compressed,
                      const int maxCompressedSize, int* compressedSize) override {
        if (bufferSize > maxCompressedSize) return DT_FAILURE | DT_BUFFER_TOO_SMALL;
        std::memcpy(compressed, buffer, static_cast<size_t>(bufferSize));
        *compressedSize = bufferSize;
        return DT_SUCCESS;
    }
    dtStatus decompress(const unsigned char* compressed, const int compressedSize, unsigned char* buffer,
                        const int maxBufferSize, int* bufferSize) override {
        // The negative test must come first, because the cast to size_t below would turn -1 into
        // an enormous length.
        if (compressedSize < 0 || compressedSize > maxBufferSize) return DT_FAILURE | DT_BUFFER_TOO_SMALL;
        std::memcpy(buffer, compressed, static_cast<size_t>(compressedSize));
        *bufferSize = compressedSize;
        return DT_SUCCESS;
    }
};

// Layers carry area + 1 (0 is "not walkable" there); polygons get the area itself and the flag bit of it,
// which is what area masks filter on.
class AreaMeshProcess : public dtTileCacheMeshProcess {
public:
    void process(dtNavMeshCreateParams* params, unsigned char* polyAreas, unsigned short* polyFlags) override {
        for (int i = 0; i < params->polyCount; ++i) {
            // A layer value of 4 becomes area 3 with flag 1 << 3 = 8. The clamp sends a stray 0 to
            // area 0 and keeps the shift within the known areas.
            int area = std::clamp(static_cast<int>(polyAreas[i]) - 1, 0, NavBuildSettings::AreaCount - 1);
            polyAreas[i] = static_cast<unsigned char>(area);
            polyFlags[i] = static_cast<unsigned short>(1u << area);
        }
    }
};

// Smallest power of two not below v: 5 gives 8, 8 stays 8, and 0 or 1 gives 1. Init passes a
// positive int, so p reaches 2^31 at most and the loop ends.
unsigned int NextPow2(unsigned int v) {
    unsigned int p = 1;
    while (p < v) p <<= 1;
    return p;
}

unsigned int Log2(unsigned int v) {
    unsigned int r = 0;
    while (v > 1) {
        v >>= 1;
        ++r;
    }
    return r;
}

}  // namespace

std::unique_ptr<dtTileCacheCompressor> MakeNavCompressor() { return std::make_unique<PassThroughCompressor>(); }

NavMeshData::NavMeshData()
    : alloc(std::make_unique<dtTileCacheAlloc>()),
      compressor(MakeNavCompressor()),
      meshProcess(std::make_unique<AreaMeshProcess>()) {}

// The query points into the mesh, so it goes first. The tile cache uses the allocator and
// compressor, which are members and so outlive this body. Pointers left null by a failed or
// skipped Init are accepted by Detour's free functions.
NavMeshData::~NavMeshData() {
    dtFreeNavMeshQuery(query);
    dtFreeTileCache(tileCache);
    dtFreeNavMesh(navMesh);
}

// Meant for a fresh object, as the pointers are assigned without freeing earlier ones. After a
// failure, whatever was allocated stays in the members for the destructor.
bool NavMeshData::Init(const NavBuildSettings& s, const NavGrid& g, int layerCount, std::string& error) {
    grid = g;
    const unsigned int tiles = NextPow2(static_cast<unsigned int>(std::max(layerCount, 1)));
    const unsigned int tileBits = Log2(tiles);
    // Tile and polygon numbers share 22 bits, which leaves 10 of a 32-bit Detour reference for the
    // salt, the least it accepts. 100 layers round up to 128 tiles, 7 bits, leaving 15 bits or
    // 32768 polygons per tile; at the limit of 14 bits a tile still gets 256.
    if (tileBits > 14) {
        error = "too many tile layers (" + std::to_string(layerCount) + ")";
        return false;
    }
    const unsigned int polyBits = 22 - tileBits;

    dtTileCacheParams tcp{};
    tcp.orig[0] = g.bmin.x;
    tcp.orig[1] = g.bmin.y;
    tcp.orig[2] = g.bmin.z;
    tcp.cs = s.cellSize;
    tcp.ch = s.cellHeight;
    tcp.width = s.tileSize;
    tcp.height = s.tileSize;
    tcp.walkableHeight = s.agentHeight;
    tcp.walkableRadius = s.agentRadius;
    tcp.walkableClimb = s.agentMaxClimb;
    tcp.maxSimplificationError = 1.3f;
    tcp.maxTiles = static_cast<int>(tiles);
    tcp.maxObstacles = s.maxObstacles;
    tileCache = dtAllocTileCache();
    if (!tileCache || dtStatusFailed(tileCache->init(&tcp, alloc.get(), compressor.get(), meshProcess.get()))) {
        error = "tile cache init failed";
        return false;
    }

    dtNavMeshParams nmp{};
    // Both containers must share one origin, so that a layer's tile coordinates mean the same
    // square in each.
    dtVcopy(nmp.orig, tcp.orig);
    nmp.tileWidth = g.tileWorldSize;
    nmp.tileHeight = g.tileWorldSize;
    nmp.maxTiles = static_cast<int>(tiles);
    nmp.maxPolys = 1 << polyBits;
    navMesh = dtAllocNavMesh();
    if (!navMesh || dtStatusFailed(navMesh->init(&nmp))) {
        error = "navigation mesh init failed";
        return false;
    }
    query = dtAllocNavMeshQuery();
    // 4096 is the node budget of a search; a path search that uses it up ends with a partial path.
    if (!query || dtStatusFailed(query->init(navMesh, 4096))) {
        error = "navigation query init failed";
        return false;
    }
    return true;
}

bool NavMeshData::ValidLayerBlob(const NavTileBuilder::Blob& blob, const NavGrid& g, std::string& error) {
    const size_t headerSize = static_cast<size_t>(dtAlign4(sizeof(dtTileCacheLayerHeader)));
    if (blob.size() < headerSize) return error = "layer shorter than its header", false;
    dtTileCacheLayerHeader h;
    // Copied out because a byte buffer promises no alignment for the header struct.
    std::memcpy(&h, blob.data(), sizeof(h));
    if (h.magic != DT_TILECACHE_MAGIC || h.version != DT_TILECACHE_VERSION) return error = "bad layer header", false;
    if (h.tx < 0 || h.tx >= g.width || h.ty < 0 || h.ty >= g.height || h.tlayer < 0 || h.tlayer > 254)
        return error = "layer outside the grid", false;
    // The bounds are inclusive cell indices, so a layer 48 cells wide may have maxx 47 at most.
    if (h.minx > h.maxx || h.maxx >= h.width || h.miny > h.maxy || h.maxy >= h.height)
        return error = "bad layer bounds", false;
    // Three bytes per cell: 48 x 48 cells need exactly 6912 bytes after the aligned header.
    if (blob.size() != headerSize + static_cast<size_t>(h.width) * h.height * 3) return error = "bad layer size", false;
    return true;
}

// Stops at the first bad layer. Those before it stay in the tile cache and mesh, so false does not
// mean nothing changed.
bool NavMeshData::AddLayers(const std::vector<NavTileBuilder::Blob>& blobs, std::string& error) {
    for (const auto& blob : blobs) {
        if (!ValidLayerBlob(blob, grid, error)) return false;
        // Must come from dtAlloc: with the FREE_DATA flag the tile cache owns the buffer and
        // releases it with dtFree. If addTile fails, ownership stays here, hence the dtFree below.
        auto* data = static_cast<unsigned char*>(dtAlloc(static_cast<int>(blob.size()), DT_ALLOC_PERM));
        if (!data) return error = "out of memory", false;
        std::memcpy(data, blob.data(), blob.size());
        dtCompressedTileRef ref = 0;
        if (dtStatusFailed(tileCache->addTile(data, static_cast<int>(blob.size()), DT_COMPRESSEDTILE_FREE_DATA, &ref))) {
            dtFree(data);
            return error = "layer rejected by the tile cache", false;
        }
        if (dtStatusFailed(tileCache->buildNavMeshTile(ref, navMesh))) return error = "layer does not make polygons", false;
    }
    return true;
}

void NavMeshData::Update() {
    if (!tileCache) return;
    // Everything requested this frame is carved this frame, so paths planned after it see the obstacles.
    for (int i = 0; i < 64; ++i) {
        bool upToDate = false;
        // One call rebuilds at most one tile, so several are needed when obstacles touch several.
        // Work left after 64 calls waits for the next Update.
        tileCache->update(0.0f, navMesh, &upToDate);
        if (upToDate) break;
    }
}

}  // namespace Engine

/*
 * Turns triangles and solid boxes into compressed tile layers, ready for the tile cache.
 * BuildLayers converts the agent's measures to cells, rejects sizes that cannot be stored, sorts
 * the triangles into one bucket per tile and then calls BuildTile for each tile, row by row.
 * BuildTile runs the Recast stages in a fixed order: rasterise, filter, compact, erode, split into
 * layers, each stage reading what the one before it left. Tiles share the constant input, the
 * compressor and the output list, to which a tile may add no blob, one or several.
 */
#include "engine/nav/NavTileBuilder.h"

#include <Recast.h>
#include <DetourTileCacheBuilder.h>
#include <DetourAlloc.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>

#include "engine/core/Log.h"
#include "engine/nav/NavMeshSource.h"

namespace Engine {

namespace {

struct HeightfieldDeleter {
    void operator()(rcHeightfield* p) const { rcFreeHeightField(p); }
};
struct CompactDeleter {
    void operator()(rcCompactHeightfield* p) const { rcFreeCompactHeightfield(p); }
};
struct LayerSetDeleter {
    void operator()(rcHeightfieldLayerSet* p) const { rcFreeHeightfieldLayerSet(p); }
};

// Horizontal values count cells of cellSize and vertical ones count steps of cellHeight, so the
// two kinds must not be mixed.
struct TileConfig {
    int cells = 0;         // cells across the tile itself
    int border = 0;        // extra cells on each side, so erosion at tile edges matches the neighbours
    int walkableHeight = 0;
    int walkableClimb = 0;
    int walkableRadius = 0;
};

// Fills a solid box into the heightfield from its bottom to its top in every cell whose centre lies within its
// footprint: a floor inside it merges into the box and stops being walkable; the top keeps the box's area (or is
// unwalkable for area 1), as its top face would give it.
void RasterizeSolid(rcContext& ctx, rcHeightfield& hf, const NavSolid& solid, int flagMergeThr) {
    float minx = solid.corners[0], maxx = minx, minz = solid.corners[1], maxz = minz;
    for (int i = 1; i < 4; ++i) {
        minx = std::min(minx, solid.corners[i * 2]);
        maxx = std::max(maxx, solid.corners[i * 2]);
        minz = std::min(minz, solid.corners[i * 2 + 1]);
        maxz = std::max(maxz, solid.corners[i * 2 + 1]);
    }
    const float ics = 1.0f / hf.cs, ich = 1.0f / hf.ch;
    // The cell range is clamped to the field, so a box that reaches past this tile fills just its
    // share here. A box wholly beside the field gives an empty range and returns below.
    const int x0 = std::max(0, static_cast<int>(std::floor((minx - hf.bmin[0]) * ics)));
    const int x1 = std::min(hf.width - 1, static_cast<int>(std::floor((maxx - hf.bmin[0]) * ics)));
    const int z0 = std::max(0, static_cast<int>(std::floor((minz - hf.bmin[2]) * ics)));
    const int z1 = std::min(hf.height - 1, static_cast<int>(std::floor((maxz - hf.bmin[2]) * ics)));
    if (x0 > x1 || z0 > z1) return;
    // Bottom rounds down and top rounds up, so the span covers the full height of the box. With
    // cellHeight 0.2 and a box from 0.3 to 0.9 above the field's floor, 1.5 becomes 1 and 4.5
    // becomes 5.
    const float bottom = std::floor((solid.ymin - hf.bmin[1]) * ich);
    const float top = std::ceil((solid.ymax - hf.bmin[1]) * ich);
    if (top < 0.0f) return;
    const auto smin = static_cast<unsigned short>(std::clamp(bottom, 0.0f, static_cast<float>(RC_SPAN_MAX_HEIGHT)));
    const auto smax = static_cast<unsigned short>(
        std::clamp(top, static_cast<float>(smin) + 1.0f, static_cast<float>(RC_SPAN_MAX_HEIGHT)));
    const unsigned char area =
        solid.area == NavMeshSource::NotWalkableArea ? RC_NULL_AREA : static_cast<unsigned char>(solid.area + 1);
    // The footprint is convex: a point is inside when it lies on the same side of all four edges.
    const auto inside = [&](float px, float pz) {
        // Counting both signs makes the test work for either winding of the corners. A point
        // exactly on an edge gives zero, which counts for neither side, so the edge belongs to the
        // inside.
        int positive = 0, negative = 0;
        for (int i = 0; i < 4; ++i) {
            const float ax = solid.corners[i * 2], az = solid.corners[i * 2 + 1];
            const float bx = solid.corners[((i + 1) % 4) * 2], bz = solid.corners[((i + 1) % 4) * 2 + 1];
            const float cross = (bx - ax) * (pz - az) - (bz - az) * (px - ax);
            if (cross > 0.0f) ++positive;
            else if (cross < 0.0f) ++negative;
        }
        return positive == 0 || negative == 0;
    };
    for (int z = z0; z <= z1; ++z)
        for (int x = x0; x <= x1; ++x)
            if (inside(hf.bmin[0] + (static_cast<float>(x) + 0.5f) * hf.cs, hf.bmin[2] + (static_cast<float>(z) + 0.5f) * hf.cs))
                rcAddSpan(&ctx, hf, x, z, smin, smax, area, flagMergeThr);
}

void BuildTile(const NavBuildInput& in, const NavGrid& grid, const TileConfig& tc, int tx, int ty,
               const std::vector<int>& candidates, dtTileCacheCompressor& comp, std::vector<NavTileBuilder::Blob>& out) {
    const NavBuildSettings& s = in.settings;
    rcContext ctx(false);
    const int size = tc.cells + tc.border * 2;
    // The y range is that of the whole grid, so one tile holds storeys that lie above each other.
    // The border is added on all four sides: with 48 cells and a border of 5 the field is 58 cells
    // wide.
    float bmin[3] = {grid.bmin.x + tx * grid.tileWorldSize, grid.bmin.y, grid.bmin.z + ty * grid.tileWorldSize};
    float bmax[3] = {bmin[0] + grid.tileWorldSize, grid.bmax.y, bmin[2] + grid.tileWorldSize};
    bmin[0] -= tc.border * s.cellSize;
    bmin[2] -= tc.border * s.cellSize;
    bmax[0] += tc.border * s.cellSize;
    bmax[2] += tc.border * s.cellSize;

    // Triangles touching the tile, areas already walkable-marked by slope.
    std::vector<int> tris;
    std::vector<unsigned char> areas;
    for (int t : candidates) {
        float tmin[3] = {1e30f, 1e30f, 1e30f}, tmax[3] = {-1e30f, -1e30f, -1e30f};
        for (int k = 0; k < 3; ++k) {
            const float* v = &in.verts[static_cast<size_t>(in.tris[t * 3 + k]) * 3];
            for (int a = 0; a < 3; ++a) {
                tmin[a] = std::min(tmin[a], v[a]);
                tmax[a] = std::max(tmax[a], v[a]);
            }
        }
        if (tmax[0] < bmin[0] || tmin[0] > bmax[0] || tmax[2] < bmin[2] || tmin[2] > bmax[2]) continue;
        tris.insert(tris.end(), {in.tris[t * 3], in.tris[t * 3 + 1], in.tris[t * 3 + 2]});
        areas.push_back(in.areas[t]);
    }
    // A solid's faces reach every tile its volume does.
    if (tris.empty()) return;
    const int nt = static_cast<int>(tris.size() / 3);
    const int nv = static_cast<int>(in.verts.size() / 3);
    // rcMarkWalkableTriangles writes only the triangles that are flat enough, so the others keep
    // the RC_NULL_AREA set here.
    std::vector<unsigned char> marks(static_cast<size_t>(nt), RC_NULL_AREA);
    rcMarkWalkableTriangles(&ctx, s.agentMaxSlope, in.verts.data(), nv, tris.data(), nt, marks.data());
    for (int i = 0; i < nt; ++i) {
        // Slope and area must both allow walking. A gentle triangle of area 2 is stored as 3,
        // while a steep one of the same area becomes RC_NULL_AREA.
        bool walkable = marks[i] == RC_WALKABLE_AREA && areas[i] != NavMeshSource::NotWalkableArea;
        marks[i] = walkable ? static_cast<unsigned char>(areas[i] + 1) : RC_NULL_AREA;
    }

    std::unique_ptr<rcHeightfield, HeightfieldDeleter> hf(rcAllocHeightfield());
    if (!hf || !rcCreateHeightfield(&ctx, *hf, size, size, bmin, bmax, s.cellSize, s.cellHeight)) return;
    if (!rcRasterizeTriangles(&ctx, in.verts.data(), nv, tris.data(), marks.data(), nt, *hf, tc.walkableClimb)) return;
    // Solids go in after the triangles, so they merge with floors already there, and before the
    // filters, which judge headroom and ledges from the finished spans.
    for (const NavSolid& solid : in.solids) RasterizeSolid(ctx, *hf, solid, tc.walkableClimb);
    // This filter makes low steps such as kerbs walkable, so it runs before the ledge filter looks
    // at the drops around each span.
    rcFilterLowHangingWalkableObstacles(&ctx, tc.walkableClimb, *hf);
    rcFilterLedgeSpans(&ctx, tc.walkableHeight, tc.walkableClimb, *hf);
    rcFilterWalkableLowHeightSpans(&ctx, tc.walkableHeight, *hf);

    std::unique_ptr<rcCompactHeightfield, CompactDeleter> chf(rcAllocCompactHeightfield());
    if (!chf || !rcBuildCompactHeightfield(&ctx, tc.walkableHeight, tc.walkableClimb, *hf, *chf)) return;
    // Shrinks the walkable area by the agent's radius, so that pathfinding can handle an agent as
    // a point. Walls just outside the tile push the area back too, which is why the border cells
    // are still needed here.
    if (!rcErodeWalkableArea(&ctx, tc.walkableRadius, *chf)) return;
    std::unique_ptr<rcHeightfieldLayerSet, LayerSetDeleter> lset(rcAllocHeightfieldLayerSet());
    // Passing the border cuts the padding off again, so the layers cover just the tile's own
    // cells.
    if (!lset || !rcBuildHeightfieldLayers(&ctx, *chf, tc.border, tc.walkableHeight, *lset)) return;

    for (int i = 0; i < lset->nlayers && i < 255; ++i) {
        const rcHeightfieldLayer& layer = lset->layers[i];
        dtTileCacheLayerHeader header{};
        header.magic = DT_TILECACHE_MAGIC;
        header.version = DT_TILECACHE_VERSION;
        header.tx = tx;
        header.ty = ty;
        header.tlayer = i;
        std::memcpy(header.bmin, layer.bmin, sizeof(header.bmin));
        std::memcpy(header.bmax, layer.bmax, sizeof(header.bmax));
        // The narrowing to a byte holds because BuildLayers refuses tiles whose padded width is
        // above 255.
        header.width = static_cast<unsigned char>(layer.width);
        header.height = static_cast<unsigned char>(layer.height);
        header.minx = static_cast<unsigned char>(layer.minx);
        header.maxx = static_cast<unsigned char>(layer.maxx);
        header.miny = static_cast<unsigned char>(layer.miny);
        header.maxy = static_cast<unsigned char>(layer.maxy);
        header.hmin = static_cast<unsigned short>(layer.hmin);
        header.hmax = static_cast<unsigned short>(layer.hmax);
        unsigned char* data = nullptr;
        int dataSize = 0;
        if (dtStatusFailed(dtBuildTileCacheLayer(&comp, &header, layer.heights, layer.areas, layer.cons, &data,
                                                 &dataSize)))
            continue;
        out.emplace_back(data, data + dataSize);
        dtFree(data);
    }
}

}  // namespace

std::vector<NavTileBuilder::Blob> NavTileBuilder::BuildLayers(const NavBuildInput& in, const NavGrid& grid,
                                                              dtTileCacheCompressor& comp) {
    const NavBuildSettings& s = in.settings;
    TileConfig tc;
    tc.cells = s.tileSize;
    // Each rounding is on the cautious side: more headroom, less climb, wider clearance. With
    // cellSize and cellHeight 0.3, a height of 2.0 gives 7, a climb of 0.4 gives 1 and a radius of
    // 0.5 gives 2, so the border is 5.
    tc.walkableHeight = static_cast<int>(std::ceil(s.agentHeight / s.cellHeight));
    tc.walkableClimb = static_cast<int>(std::floor(s.agentMaxClimb / s.cellHeight));
    tc.walkableRadius = static_cast<int>(std::ceil(s.agentRadius / s.cellSize));
    tc.border = tc.walkableRadius + 3;
    // With a border of 5 a tile may have 245 cells, which makes 255 with padding; 246 is refused.
    if (tc.cells + tc.border * 2 > 255) {
        // Layer dimensions are stored in a byte.
        Log::Error("Navigation mesh: tile size " + std::to_string(tc.cells) + " is too large for the agent radius; "
                   "no mesh built");
        return {};
    }

    if (!grid.Fits()) {
        Log::Error("Navigation mesh: a grid of " + std::to_string(grid.width) + " x " + std::to_string(grid.height) +
                   " tiles is more than " + std::to_string(NavGrid::MaxTiles) + "; no mesh built");
        return {};
    }
    // Bucket triangles by tile column range once, so each tile only looks at its neighbours' triangles.
    const int nt = static_cast<int>(in.tris.size() / 3);
    const auto cellIndex = [&](int x, int z) { return static_cast<size_t>(z) * static_cast<size_t>(grid.width) + static_cast<size_t>(x); };
    std::vector<std::vector<int>> buckets(static_cast<size_t>(grid.TileCount()));
    // A triangle just outside a tile still matters to that tile's padding, so its range is widened
    // by the border's width. With tiles 14.4 wide and a margin of 1.5, a triangle from x 14.8 to
    // 15.5 goes into tiles 0 and 1.
    const float margin = tc.border * s.cellSize;
    for (int t = 0; t < nt; ++t) {
        float minx = 1e30f, maxx = -1e30f, minz = 1e30f, maxz = -1e30f;
        for (int k = 0; k < 3; ++k) {
            const float* v = &in.verts[static_cast<size_t>(in.tris[t * 3 + k]) * 3];
            minx = std::min(minx, v[0]);
            maxx = std::max(maxx, v[0]);
            minz = std::min(minz, v[2]);
            maxz = std::max(maxz, v[2]);
        }
        auto cell = [&](float v, float o, int n) {
            // Clamped while still a float, so a range that the margin pushes past the grid ends at
            // the edge tile.
            return static_cast<int>(std::clamp(std::floor((v - o) / grid.tileWorldSize), 0.0f, static_cast<float>(n - 1)));
        };
        int x0 = cell(minx - margin, grid.bmin.x, grid.width), x1 = cell(maxx + margin, grid.bmin.x, grid.width);
        int z0 = cell(minz - margin, grid.bmin.z, grid.height), z1 = cell(maxz + margin, grid.bmin.z, grid.height);
        for (int z = z0; z <= z1; ++z)
            for (int x = x0; x <= x1; ++x) buckets[cellIndex(x, z)].push_back(t);
    }

    std::vector<Blob> out;
    for (int ty = 0; ty < grid.height; ++ty)
        for (int tx = 0; tx < grid.width; ++tx)
            BuildTile(in, grid, tc, tx, ty, buckets[cellIndex(tx, ty)], comp, out);
    return out;
}

}  // namespace Engine

/*
 * Keeps one navigation mesh, its crowd and its obstacles in step with the world's sources. A scene
 * load or a source change just sets a dirty flag; the next query or frame goes through EnsureMesh,
 * which calls Build to load the cache or voxelise anew, create the crowd and place the waiting
 * agents. Each frame UpdateCrowd applies obstacle changes first and then moves the agents. Outside
 * Build the mesh and the crowd exist together or not at all, and Teardown drops both but keeps the
 * lists of registered components for the next mesh.
 */
#include "engine/nav/NavigationSystem.h"

#include <DetourCrowd.h>
#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>
#include <DetourTileCache.h>
#include <DetourTileCacheBuilder.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/nav/NavBuildInput.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavMeshCache.h"
#include "engine/nav/NavMeshData.h"
#include "engine/nav/NavMeshObstacle.h"
#include "engine/nav/NavMeshSource.h"
#include "engine/nav/NavMeshSurface.h"

namespace Engine {

namespace {

// Nearest point by true distance over every polygon the query box touches.
class NearestQuery : public dtPolyQuery {
public:
    // Keeps a reference and a pointer, so the query and the point must outlive this object. A ref
    // of 0 after the search means that no polygon was found.
    NearestQuery(const dtNavMeshQuery& q, const float* p) : query(q), point(p) {}
    void process(const dtMeshTile*, dtPoly** polys, dtPolyRef* refs, int count) override {
        for (int i = 0; i < count; ++i) {
            float closest[3];
            if (dtStatusFailed(query.closestPointOnPoly(refs[i], point, closest, nullptr))) continue;
            float dx = closest[0] - point[0], dy = closest[1] - point[1], dz = closest[2] - point[2];
            float d2 = dx * dx + dy * dy + dz * dz;
            if (d2 < best) {
                best = d2;
                ref = refs[i];
                area = polys[i]->getArea();
                for (int k = 0; k < 3; ++k) pos[k] = closest[k];
            }
        }
    }
    const dtNavMeshQuery& query;
    const float* point;
    float best = std::numeric_limits<float>::max();
    dtPolyRef ref = 0;
    int area = 0;
    float pos[3] = {0, 0, 0};
};

// Other characters become underscores, so the name stays a single path component: "Level 1/boss"
// gives "Level_1_boss". The cast is needed because isalnum is undefined for negative char values.
std::string SafeFileName(const std::string& name) {
    std::string out;
    for (char c : name) out += (std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '_') ? c : '_';
    return out.empty() ? std::string("scene") : out;
}

}  // namespace

NavigationSystem::NavigationSystem() : cacheDir(DefaultCacheDirectory()) {}

NavigationSystem::~NavigationSystem() { Teardown(); }

std::string NavigationSystem::DefaultCacheDirectory() {
    // This variable counts even when set to an empty string, which switches the cache off, while
    // the two below are skipped when empty.
    if (const char* dir = std::getenv("GAME_NAV_CACHE_DIR")) return dir;
    if (const char* xdg = std::getenv("XDG_CACHE_HOME"); xdg && *xdg) return std::string(xdg) + "/herocity/nav";
    if (const char* home = std::getenv("HOME"); home && *home) return std::string(home) + "/.cache/herocity/nav";
    return "";
}

void NavigationSystem::Attach(World& w) { world = &w; }

void NavigationSystem::OnSceneUnloading(World&) {
    Teardown();
    dirty = true;
    // Queries from components of the dying scene must not build a mesh out of it.
    unloading = true;
}

void NavigationSystem::OnSceneLoaded(World&) {
    dirty = true;
    unloading = false;
}

void NavigationSystem::OnAnimate(World&, float deltaTime) {
    unloading = false;
    UpdateCrowd(deltaTime);
}

// Components let go first, while the crowd and the filters still exist. The crowd is freed before
// the mesh it was created on, and pending removals are dropped because their refs belong to the
// old tile cache. The component lists stay, since Build places the same agents again.
void NavigationSystem::Teardown() {
    for (auto& a : agents)
        if (NavMeshAgent* agent = a.Get()) agent->Detach(*this);
    for (auto& o : obstacles)
        if (NavMeshObstacle* obstacle = o.Get()) obstacle->Forget();
    pendingRemovals.clear();
    dtFreeCrowd(crowd);
    crowd = nullptr;
    data.reset();
    filters.clear();
}

std::string NavigationSystem::CachePath() const {
    if (cacheDir.empty()) return "";
    return cacheDir + "/" + SafeFileName(world ? world->SceneName() : "") + ".navcache";
}

bool NavigationSystem::EnsureMesh() {
    // Build clears the flag at its start, so a failed build is not tried again each frame; this
    // returns false until the sources are marked as changed.
    if (dirty && world && !unloading) Build();
    return data != nullptr;
}

void NavigationSystem::Build() {
    dirty = false;
    // The old mesh goes before the new input is looked at, so each early return below leaves no
    // mesh rather than an outdated one.
    Teardown();
    NavBuildInput input;
    if (auto* surface = world->FindObjectOfType<NavMeshSurface>()) input.settings = surface->Settings();
    settings = input.settings;
    for (NavMeshSource* source : world->FindObjectsOfType<NavMeshSource>()) {
        const size_t before = input.tris.size();
        source->AppendTriangles(input.verts, input.tris, input.areas);
        NavSolid solid;
        // A source left out for bad data leaves out its volume too.
        if (input.tris.size() > before && source->Solid(solid)) input.solids.push_back(solid);
    }
    if (input.Empty()) return;

    Vec3 bmin, bmax;
    input.Bounds(bmin, bmax);
    const NavGrid grid = NavGrid::Over(bmin, bmax, settings);
    if (!grid.Fits()) {
        char span[160];
        std::snprintf(span, sizeof span, "x %g..%g, z %g..%g", bmin.x, bmax.x, bmin.z, bmax.z);
        Log::Error(std::string("Navigation mesh: the sources span ") + span + ", more than " +
                   std::to_string(NavGrid::MaxTiles) + " tiles; no mesh built");
        return;
    }
    const uint64_t hash = input.Hash();
    const std::string path = CachePath();

    std::vector<NavTileBuilder::Blob> blobs;
    bool fromCache = false;
    if (!path.empty()) {
        std::string reason;
        switch (NavMeshCache::Read(path, hash, grid, blobs, reason)) {
            case NavMeshCache::Result::Loaded: fromCache = true; break;
            case NavMeshCache::Result::Missing: break;
            case NavMeshCache::Result::Stale:
                // The scene changed since the file was written: expected, not a fault.
                ++stats.cacheRejects;
                Log::Info("Navigation mesh cache '" + path + "' is out of date; rebuilding");
                break;
            case NavMeshCache::Result::Invalid:
                ++stats.cacheRejects;
                Log::Warning("Navigation mesh cache '" + path + "' is not usable (" + reason + "); rebuilding");
                break;
        }
    }
    auto fresh = std::make_unique<NavMeshData>();
    std::string error;
    bool ok = false;
    if (fromCache) {
        // Blobs that were read without complaint may still fail to load. The half-filled
        // NavMeshData is then thrown away, and the code goes on to the build below with a new one.
        ok = fresh->Init(settings, grid, static_cast<int>(blobs.size()), error) && fresh->AddLayers(blobs, error);
        if (!ok) {
            ++stats.cacheRejects;
            Log::Warning("Navigation mesh cache '" + path + "' is not usable (" + error + "); rebuilding");
            fresh = std::make_unique<NavMeshData>();
            fromCache = false;
        }
    }
    if (!fromCache) {
        auto compressor = MakeNavCompressor();
        blobs = NavTileBuilder::BuildLayers(input, grid, *compressor);
        ++stats.builds;
        ok = fresh->Init(settings, grid, static_cast<int>(blobs.size()), error) && fresh->AddLayers(blobs, error);
        if (!ok) {
            Log::Error("Navigation mesh could not be built: " + error);
            return;
        }
        if (!path.empty()) NavMeshCache::Write(path, hash, blobs);
        Log::Info("Navigation mesh built: " + std::to_string(blobs.size()) + " tile layers");
    } else {
        ++stats.cacheLoads;
        Log::Info("Navigation mesh loaded from cache: " + std::to_string(blobs.size()) + " tile layers");
    }
    data = std::move(fresh);

    crowd = dtAllocCrowd();
    // The 2.0 is the largest agent radius the crowd plans for. On failure the mesh is dropped as
    // well: UpdateCrowd checks for the mesh alone and then uses the crowd without a test of its
    // own.
    if (!crowd || !crowd->init(MaxCrowdAgents, 2.0f, data->Mesh())) {
        Log::Error("Navigation crowd could not be created");
        dtFreeCrowd(crowd);
        crowd = nullptr;
        data.reset();
        return;
    }
    // One slot mirrors each of the crowd's query filters, by index. Slot 0 holds the scene's
    // default costs with all areas allowed and counts as used from the start, so AcquireFilter can
    // fall back to it.
    filters.assign(DT_CROWD_MAX_QUERY_FILTER_TYPE, FilterSlot{});
    filters[0].costs = settings.areaCosts;
    filters[0].users = 1;  // the default never goes away
    for (int i = 0; i < DT_CROWD_MAX_QUERY_FILTER_TYPE; ++i) {
        dtQueryFilter* f = crowd->getEditableFilter(i);
        for (int a = 0; a < NavBuildSettings::AreaCount; ++a) f->setAreaCost(a, settings.areaCosts[static_cast<size_t>(a)]);
        f->setIncludeFlags(0xffff);
    }
    // Agents that were waiting for the mesh (or lived in the previous one) go on it now.
    for (auto& a : agents)
        if (NavMeshAgent* agent = a.Get()) agent->Place(*this, agent->GetTransform().Position(), agent->updatePosition);
}

dtNavMeshQuery* NavigationSystem::Query() const { return data ? data->Query() : nullptr; }
dtTileCache* NavigationSystem::TileCache() const { return data ? data->TileCache() : nullptr; }
const dtQueryFilter* NavigationSystem::Filter(int index) const { return crowd ? crowd->getFilter(index) : nullptr; }

// Looks for a slot in use with the very same costs and mask, then for a free one from 1 up. Two
// agents with equal values may share slot 1 with users at 2; a third with another mask gets slot
// 2, and slot 1 is free again once both have released it. Each slot taken needs one matching
// ReleaseFilter.
int NavigationSystem::AcquireFilter(const std::array<float, NavBuildSettings::AreaCount>& costs, int areaMask) {
    if (!crowd) return 0;
    for (size_t i = 0; i < filters.size(); ++i) {
        if (filters[i].users > 0 && filters[i].costs == costs && filters[i].areaMask == areaMask) {
            ++filters[i].users;
            return static_cast<int>(i);
        }
    }
    for (size_t i = 1; i < filters.size(); ++i) {
        if (filters[i].users != 0) continue;
        filters[i] = FilterSlot{costs, areaMask, 1};
        dtQueryFilter* f = crowd->getEditableFilter(static_cast<int>(i));
        for (int a = 0; a < NavBuildSettings::AreaCount; ++a) f->setAreaCost(a, costs[static_cast<size_t>(a)]);
        f->setIncludeFlags(static_cast<unsigned short>(areaMask & 0xffff));
        return static_cast<int>(i);
    }
    Log::Warning("Navigation: more than " + std::to_string(filters.size()) +
                 " different agent area cost sets; the agent uses the default costs");
    ++filters[0].users;
    return 0;
}

void NavigationSystem::ReleaseFilter(int index) {
    // Slot 0 is left out, as it must stay available to agents without a slot of their own.
    if (index > 0 && index < static_cast<int>(filters.size()) && filters[static_cast<size_t>(index)].users > 0)
        --filters[static_cast<size_t>(index)].users;
}

void NavigationSystem::RegisterAgent(NavMeshAgent& agent) {
    for (auto& a : agents)
        if (a.Get() == &agent) return;
    agents.emplace_back(&agent);
    // With an outdated mesh the agent just joins the list and Build places it later; a placement
    // made now would be undone by Teardown.
    if (!dirty && crowd) agent.Place(*this, agent.GetTransform().Position(), agent.updatePosition);
}

void NavigationSystem::UnregisterAgent(NavMeshAgent& agent) {
    agent.Detach(*this);
    agents.erase(std::remove_if(agents.begin(), agents.end(),
                                [&](const Ref<NavMeshAgent>& a) { return !a || a.Get() == &agent; }),
                 agents.end());
}

void NavigationSystem::RegisterObstacle(NavMeshObstacle& obstacle) {
    for (auto& o : obstacles)
        if (o.Get() == &obstacle) return;
    // Nothing is carved yet; the next UpdateCrowd that has a mesh calls Sync on it.
    obstacles.emplace_back(&obstacle);
}

void NavigationSystem::UnregisterObstacle(NavMeshObstacle& obstacle) {
    obstacle.Release(*this);
    obstacles.erase(std::remove_if(obstacles.begin(), obstacles.end(),
                                   [&](const Ref<NavMeshObstacle>& o) { return !o || o.Get() == &obstacle; }),
                    obstacles.end());
}

// 0 is Detour's value for no obstacle. Removals wait in a list because the tile cache takes a
// limited number of requests at a time.
void NavigationSystem::QueueObstacleRemoval(unsigned int ref) {
    if (ref != 0) pendingRemovals.push_back(ref);
}

void NavigationSystem::UpdateCrowd(float deltaTime) {
    if (!EnsureMesh()) return;
    dtTileCache* tc = data->TileCache();
    for (auto& o : obstacles)
        if (NavMeshObstacle* obstacle = o.Get()) obstacle->Sync(*this);
    // After the syncs, so a moved obstacle leaves its old place in the same rebuild that carves the new one.
    for (size_t i = 0; i < pendingRemovals.size();) {
        // A refused removal stays in the list for the next call. After an erase the next entry
        // moves to index i, so i advances only on failure.
        if (dtStatusSucceed(tc->removeObstacle(pendingRemovals[i]))) pendingRemovals.erase(pendingRemovals.begin() + static_cast<long>(i));
        else ++i;
    }
    data->Update();

    for (auto& a : agents)
        if (NavMeshAgent* agent = a.Get()) agent->PreCrowd(*this);
    // With no time passed the step is skipped, but PreCrowd and PostCrowd still run.
    if (deltaTime > 0.0f) crowd->update(deltaTime, nullptr);
    for (auto& a : agents)
        if (NavMeshAgent* agent = a.Get()) agent->PostCrowd(*this, deltaTime);
}

bool NavigationSystem::SamplePosition(const Vec3& point, float maxDistance, int areaMask, NavMeshHit& hit) {
    hit = NavMeshHit{};
    // The finite test also stops NaN, which would slip through the comparison with zero.
    if (!std::isfinite(maxDistance) || maxDistance < 0.0f || !EnsureMesh()) return false;
    dtQueryFilter filter;
    // AllAreas is -1, so its low 16 bits set every include flag.
    filter.setIncludeFlags(static_cast<unsigned short>(areaMask & 0xffff));
    const float p[3] = {point.x, point.y, point.z};
    const float ext[3] = {maxDistance, maxDistance, maxDistance};
    NearestQuery q(*data->Query(), p);
    data->Query()->queryPolygons(p, ext, &filter, &q);
    // The query box reaches further at its corners than maxDistance, so the true distance is
    // checked again. With maxDistance 2, a point offset by 1.5 in both x and y lies in the box,
    // but 4.5 is more than 4 and it is refused.
    if (!q.ref || q.best > maxDistance * maxDistance) return false;
    hit.position = Vec3(q.pos[0], q.pos[1], q.pos[2]);
    hit.distance = std::sqrt(q.best);
    hit.mask = 1 << q.area;
    hit.hit = true;
    return true;
}

NavDebugGeometry NavigationSystem::DebugGeometry() {
    NavDebugGeometry g;
    if (!EnsureMesh()) return g;
    const dtNavMesh& mesh = *data->Mesh();
    for (int t = 0; t < mesh.getMaxTiles(); ++t) {
        const dtMeshTile* tile = mesh.getTile(t);
        if (!tile || !tile->header) continue;
        for (int i = 0; i < tile->header->polyCount; ++i) {
            const dtPoly& poly = tile->polys[i];
            if (poly.getType() == DT_POLYTYPE_OFFMESH_CONNECTION) continue;
            auto vert = [&](int k) {
                const float* v = &tile->verts[poly.verts[k] * 3];
                return Vec3(v[0], v[1], v[2]);
            };
            const dtPolyDetail& pd = tile->detailMeshes[i];
            for (int j = 0; j < pd.triCount; ++j) {
                const unsigned char* tri = &tile->detailTris[(pd.triBase + static_cast<unsigned int>(j)) * 4];
                for (int k = 0; k < 3; ++k) {
                    // Detail indices below vertCount mean the polygon's own corners; higher ones
                    // count on into detailVerts. With 4 corners and vertBase 10, index 5 is detail
                    // vertex 11.
                    if (tri[k] < poly.vertCount) {
                        g.triangles.push_back(vert(tri[k]));
                    } else {
                        const float* v = &tile->detailVerts[(pd.vertBase + tri[k] - poly.vertCount) * 3];
                        g.triangles.emplace_back(v[0], v[1], v[2]);
                    }
                }
                g.triangleAreas.push_back(poly.getArea());
            }
            for (int k = 0; k < poly.vertCount; ++k) {
                g.lines.push_back(vert(k));
                // The modulo closes the outline from the last corner to the first. Points are
                // stored in pairs, so an edge shared by two polygons appears twice.
                g.lines.push_back(vert((k + 1) % poly.vertCount));
            }
        }
    }
    return g;
}

}  // namespace Engine

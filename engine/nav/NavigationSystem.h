#pragma once
// The navigation layer of a world: the scene's navigation mesh (built lazily from its NavMeshSource
// components at the first query or frame after a scene load, or loaded from the disk cache), the crowd that
// moves the NavMeshAgents and the obstacles carved into the mesh.
//
// Frame hook: the crowd advances in OnAnimate, once per frame with the frame's delta time, after every Update
// (so commands and pushed positions of this frame are seen) and before LateUpdate (so cameras and followers see
// the moved agents). Its priority puts it ahead of the animation system's root motion.
//
// Cache directory: $GAME_NAV_CACHE_DIR, else $XDG_CACHE_HOME/herocity/nav, else ~/.cache/herocity/nav; an
// empty directory turns the cache off. One file per scene, named after it, holding the hash of its input.
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/EngineSystem.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/nav/NavBuildSettings.h"
#include "engine/nav/NavDebugGeometry.h"
#include "engine/nav/NavMeshHit.h"

class dtCrowd;
class dtNavMeshQuery;
class dtQueryFilter;
class dtTileCache;

namespace Engine {

class NavMeshAgent;
class NavMeshData;
class NavMeshObstacle;
class World;

class NavigationSystem : public EngineSystem {
public:
    static constexpr int MaxCrowdAgents = 2048;
    static constexpr int AllAreas = -1;

    struct Stats {
        int builds = 0;        // meshes voxelised from the sources
        int cacheLoads = 0;    // meshes taken from the disk cache
        int cacheRejects = 0;  // cache files found but not trusted
    };

    NavigationSystem();
    ~NavigationSystem() override;

    void Attach(World& world);
    int Priority() const override { return -50; }
    void OnAnimate(World& world, float deltaTime) override;
    void OnSceneUnloading(World& world) override;
    void OnSceneLoaded(World& world) override;

    // The mesh.
    void MarkSourcesChanged() { dirty = true; }
    // Builds or loads the mesh if the sources changed; true when there is one.
    bool EnsureMesh();
    bool HasMesh() const { return data != nullptr; }
    const NavBuildSettings& Settings() const { return settings; }
    void SetCacheDirectory(const std::string& dir) { cacheDir = dir; }
    const std::string& CacheDirectory() const { return cacheDir; }
    static std::string DefaultCacheDirectory();
    const Stats& GetStats() const { return stats; }

    // Nearest point of the mesh within maxDistance of point, on an area whose bit is set in areaMask.
    bool SamplePosition(const Vec3& point, float maxDistance, int areaMask, NavMeshHit& hit);
    NavDebugGeometry DebugGeometry();

    // One crowd update with the per-agent bookkeeping around it (what OnAnimate does each frame).
    void UpdateCrowd(float deltaTime);

    // Used by the components.
    void RegisterAgent(NavMeshAgent& agent);
    void UnregisterAgent(NavMeshAgent& agent);
    void RegisterObstacle(NavMeshObstacle& obstacle);
    void UnregisterObstacle(NavMeshObstacle& obstacle);
    void QueueObstacleRemoval(unsigned int ref);
    dtCrowd* Crowd() const { return crowd; }
    dtNavMeshQuery* Query() const;
    dtTileCache* TileCache() const;
    const dtQueryFilter* Filter(int index) const;
    // Crowd filter slot for a set of area costs and an area mask; shared by agents asking for the same.
    int AcquireFilter(const std::array<float, NavBuildSettings::AreaCount>& costs, int areaMask);
    void ReleaseFilter(int index);
    Vec3 PlacementHalfExtents() const { return {1.5f, 2.0f, 1.5f}; }
    Vec3 DestinationHalfExtents() const { return {5.0f, 5.0f, 5.0f}; }

private:
    void Teardown();
    void Build();
    std::string CachePath() const;

    struct FilterSlot {
        std::array<float, NavBuildSettings::AreaCount> costs{};
        int areaMask = AllAreas;
        int users = 0;
    };

    World* world = nullptr;
    bool dirty = true;
    bool unloading = false;
    NavBuildSettings settings;
    std::unique_ptr<NavMeshData> data;
    dtCrowd* crowd = nullptr;
    std::vector<FilterSlot> filters;
    std::vector<Ref<NavMeshAgent>> agents;
    std::vector<Ref<NavMeshObstacle>> obstacles;
    std::vector<unsigned int> pendingRemovals;
    std::string cacheDir;
    Stats stats;
};

}  // namespace Engine

/*
 * Checks that a built navigation mesh is kept on disk and reused only while it fits the scene and
 * is intact. Start plays one start of the game: a new world over a given cache directory, one
 * frame, two queries and a copy of the build, load and reject counts. Calling it again with the
 * same CacheDir acts as a second start, since the world is gone by then and the files remain.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "NavTestWorld.h"
#include "engine/core/Log.h"
#include "engine/nav/NavMeshHit.h"

namespace {

using Engine::LogCapture;
using Engine::NavMeshHit;
using namespace NavTests;

const std::string City = Scene({Floor("Ground", 0, 0, 30, 30), Floor("Roof", 20, 0, 6, 6, 3)});

struct StartResult {
    Engine::NavigationSystem::Stats stats;
    bool works = false;
};

StartResult Start(const CacheDir& cache, const std::string& scene = City) {
    auto world = MakeWorld(cache);
    TestSupport::BuildScene(*world, scene);
    world->RunFrames(1, 0.02f);
    NavMeshHit hit;
    StartResult r;
    // The second query admits only area 3, bit 3 of the mask (1 << 3 = 8), so a cached mesh that
    // lost its area numbers would fail here as well.
    r.works = Nav(*world).SamplePosition({5, 0.5f, 5}, 1.0f, -1, hit) && Nav(*world).SamplePosition({20, 0.5f, 0}, 1.0f, 1 << 3, hit);
    r.stats = Nav(*world).GetStats();
    return r;
}

// Binary mode, here and in Write, keeps the bytes as they are on platforms that convert line ends
// in text mode.
std::string Read(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

void Write(const std::filesystem::path& p, const std::string& bytes) {
    std::ofstream out(p, std::ios::binary | std::ios::trunc);
    out << bytes;
}

TEST(NavMeshCacheTest, SecondStartOfTheSameSceneLoadsInsteadOfBuilding) {
    CacheDir cache;
    StartResult first = Start(cache);
    EXPECT_TRUE(first.works);
    EXPECT_EQ(first.stats.builds, 1);
    EXPECT_EQ(first.stats.cacheLoads, 0);
    ASSERT_EQ(cache.Files().size(), 1u);

    // Made after the first start, so it counts the second one's lines alone.
    LogCapture log;
    StartResult second = Start(cache);
    EXPECT_TRUE(second.works);
    EXPECT_EQ(second.stats.builds, 0);
    EXPECT_EQ(second.stats.cacheLoads, 1);
    EXPECT_EQ(log.CountContaining("Navigation mesh loaded from cache"), 1);
}

TEST(NavMeshCacheTest, ChangedGeometryMakesTheCacheStale) {
    CacheDir cache;
    Start(cache);
    // The roof is 7 deep instead of 6. The stale file is counted as rejected and then replaced, so
    // the next start with the new scene loads.
    StartResult moved = Start(cache, Scene({Floor("Ground", 0, 0, 30, 30), Floor("Roof", 20, 0, 6, 7, 3)}));
    EXPECT_TRUE(moved.works);
    EXPECT_EQ(moved.stats.builds, 1);
    EXPECT_EQ(moved.stats.cacheRejects, 1);
    EXPECT_EQ(Start(cache, Scene({Floor("Ground", 0, 0, 30, 30), Floor("Roof", 20, 0, 6, 7, 3)})).stats.cacheLoads, 1);
}

TEST(NavMeshCacheTest, ADamagedCacheFileIsRebuiltNeverTrusted) {
    // Each change takes the file's bytes and returns the damaged ones. Four of the seven keep the
    // length, so a size check alone would not find them.
    struct Damage {
        const char* what;
        std::string (*apply)(std::string);
    } damages[] = {
        {"empty", [](std::string) { return std::string(); }},
        {"garbage", [](std::string s) { return std::string(s.size(), 'x'); }},
        {"truncated", [](std::string s) { return s.substr(0, s.size() / 2); }},
        {"extended", [](std::string s) { return s + "tail"; }},
        {"flipped payload byte", [](std::string s) { s[s.size() - 7] ^= 0x40; return s; }},
        {"other version", [](std::string s) { s[4] = 9; return s; }},
        {"other hash", [](std::string s) { s[9] ^= 1; return s; }},
    };
    for (const auto& d : damages) {
        SCOPED_TRACE(d.what);
        CacheDir cache;
        Start(cache);
        ASSERT_EQ(cache.Files().size(), 1u);
        const auto file = cache.Files()[0];
        Write(file, d.apply(Read(file)));

        LogCapture log;
        StartResult damaged = Start(cache);
        EXPECT_TRUE(damaged.works);
        EXPECT_EQ(damaged.stats.cacheRejects, 1);
        EXPECT_EQ(damaged.stats.builds, 1);
        EXPECT_EQ(log.CountContaining("rebuilding"), 1);
        // The rebuild replaced the file with a good one.
        EXPECT_EQ(Start(cache).stats.cacheLoads, 1);
    }
}

TEST(NavMeshCacheTest, AnEmptyCacheDirectoryTurnsTheCacheOff) {
    auto world = TestSupport::MakeWorld();
    Nav(*world).SetCacheDirectory("");
    TestSupport::BuildScene(*world, City);
    NavMeshHit hit;
    // No frame has run: the mesh can be queried straight after the scene is built.
    EXPECT_TRUE(Nav(*world).SamplePosition({5, 0, 5}, 1.0f, -1, hit));
    EXPECT_EQ(Nav(*world).GetStats().builds, 1);
}

}  // namespace

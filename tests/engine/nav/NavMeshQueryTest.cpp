/*
 * Checks what the navigation system answers about its mesh: the nearest point within a distance
 * and an area mask, the debug triangles, and how sources and obstacles shape both. The tests build
 * a scene into a world with its own cache directory and query it directly. Sources count as soon
 * as the scene is built, while carving by obstacles, and changes to it, are checked after at least
 * one frame. A mask has one bit for each area, so 1 << 3 admits area 3 and -1 admits them all.
 */
#include <gtest/gtest.h>

#include "NavTestWorld.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavMeshHit.h"
#include "engine/nav/NavMeshObstacle.h"

namespace {

using Engine::NavMeshHit;
using Engine::Vec3;
using namespace NavTests;

TEST(NavMeshQueryTest, SamplePositionHonoursDistanceAndAreaMask) {
    CacheDir cache;
    auto world = MakeWorld(cache);
    // Plain ground west of x = 0, area 3 east of it.
    TestSupport::BuildScene(*world, Scene({Floor("West", -5, 0, 10, 10), Floor("East", 5, 0, 10, 10, 3)}));
    // For a miss, hitMask and x are only fillers. In the fourth case the point at x = 1 may use
    // area 0 alone, whose border is at x = 0: sqrt(1 + 0.25) = 1.12 away, within the 2 allowed.
    // Height counts too: from y = 3 a distance of 1 finds nothing and 3.5 reaches the ground.
    struct Case {
        Vec3 point;
        float maxDistance;
        int mask;
        bool hit;
        int hitMask;
        float x;  // expected x of the hit (±0.3)
    } cases[] = {
        {{-3, 0.5f, 0}, 1.0f, -1, true, 1 << 0, -3},
        {{3, 0.5f, 0}, 1.0f, -1, true, 1 << 3, 3},
        {{3, 0.5f, 0}, 1.0f, 1 << 0, false, 0, 0},   // the only ground near enough is area 3
        {{1, 0.5f, 0}, 2.0f, 1 << 0, true, 1 << 0, 0},  // nearest area-0 point is across the border
        {{3, 0.5f, 0}, 1.0f, 1 << 3, true, 1 << 3, 3},
        {{-3, 0.5f, 0}, 1.0f, 0, false, 0, 0},
        {{-3, 3.0f, 0}, 1.0f, -1, false, 0, 0},
        {{-3, 3.0f, 0}, 3.5f, -1, true, 1 << 0, -3},
        {{-3, 0.5f, 0}, -1.0f, -1, false, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.point.x << "," << c.point.y << " r=" << c.maxDistance << " mask=" << c.mask);
        NavMeshHit hit;
        EXPECT_EQ(Nav(*world).SamplePosition(c.point, c.maxDistance, c.mask, hit), c.hit);
        EXPECT_EQ(hit.hit, c.hit);
        if (!c.hit) continue;
        EXPECT_EQ(hit.mask, c.hitMask);
        EXPECT_NEAR(hit.position.x, c.x, 0.3f);
        EXPECT_NEAR(hit.position.y, 0.0f, 0.25f);
        EXPECT_NEAR(hit.distance, glm::length(hit.position - c.point), 1e-4f);
    }
}

// A building is a solid box: the ground it stands on is not walkable inside it (an agent put there would stand in
// the walls), its roof is not either with area 1, and a walkable crate can be stood on only on its top.
TEST(NavMeshQueryTest, AnUprightBoxIsSolidAndOnlyItsTopCanBeWalked) {
    CacheDir cache;
    auto world = MakeWorld(cache);
    TestSupport::BuildScene(*world, Scene({Floor("Ground", 0, 0, 40, 40), R"({"name": "Building", "position": [8, 4, 0],
        "rotation": [0, 30, 0], "components": [{"type": "NavMeshSource", "size": [8, 8, 6], "area": 1}]})",
                                           R"({"name": "Crate", "position": [-8, 0.5, 0],
        "components": [{"type": "NavMeshSource", "size": [3, 1, 3]}]})"}));
    // The crate's top is at y = 1. A search of 0.3 from y = 1.1 reaches that top but not the
    // ground below, so a hit there shows the top itself can be walked. Turned by 30 degrees, the
    // building reaches z = 4 * 0.5 + 3 * 0.87 = 4.6, which leaves the point at z = 7 on open
    // ground.
    struct Case {
        const char* name;
        Vec3 point;
        float maxDistance;
        bool hit;
        float y;
    } cases[] = {
        {"inside the building", {8, 0.1f, 0}, 1.0f, false, 0},
        {"on its roof", {8, 8.1f, 0}, 1.0f, false, 0},
        {"beside it", {8, 0.1f, 7}, 1.0f, true, 0},
        {"on the crate", {-8, 1.1f, 0}, 0.3f, true, 1},
        {"beside the crate", {-8, 0.1f, 4}, 0.5f, true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        NavMeshHit hit;
        // The mask admits every area, so a miss means there is no mesh in reach, not that one was
        // filtered out.
        EXPECT_EQ(Nav(*world).SamplePosition(c.point, c.maxDistance, -1, hit), c.hit);
        if (c.hit) {
            EXPECT_NEAR(hit.position.y, c.y, 0.3f);
        }
    }
}

TEST(NavMeshQueryTest, ObstaclesCarveWhileEnabledAndCarvingAndFollowTheirObject) {
    CacheDir cache;
    auto world = MakeWorld(cache);
    TestSupport::BuildScene(*world, Scene({Floor("Ground", 0, 0, 20, 20),
                                           R"({"name": "Crate", "position": [0, 1, 0], "components": [
                                               {"type": "NavMeshObstacle", "shape": 1, "size": [2, 2, 2], "carving": true}]})",
                                           R"({"name": "Post", "position": [-5, 1, -5], "components": [
                                               {"type": "NavMeshObstacle", "shape": 0, "radius": 1, "height": 2, "carving": true}]})"}));
    // 0.3 is less than the crate's half width of 1, so a query from the middle of a carved hole
    // cannot reach the ground around it.
    auto onMesh = [&](const Vec3& p) {
        NavMeshHit hit;
        return Nav(*world).SamplePosition(p, 0.3f, -1, hit);
    };
    auto* crate = world->Find("Crate")->GetComponent<Engine::NavMeshObstacle>();
    world->RunFrames(1, 0.02f);
    EXPECT_FALSE(onMesh({0, 0, 0}));
    EXPECT_FALSE(onMesh({-5, 0, -5}));
    EXPECT_TRUE(onMesh({4, 0, 4}));

    // Carving follows the object in the next frame: the old hole closes and a new one opens. The
    // steps below then close the new hole by the carving flag and by disabling the component.
    crate->GetTransform().SetPosition({4, 1, 4});
    world->RunFrames(1, 0.02f);
    EXPECT_TRUE(onMesh({0, 0, 0}));
    EXPECT_FALSE(onMesh({4, 0, 4}));

    crate->carving = false;
    world->RunFrames(1, 0.02f);
    EXPECT_TRUE(onMesh({4, 0, 4}));
    crate->carving = true;
    world->RunFrames(1, 0.02f);
    EXPECT_FALSE(onMesh({4, 0, 4}));

    crate->SetEnabled(false);
    world->RunFrames(1, 0.02f);
    EXPECT_TRUE(onMesh({4, 0, 4}));
    // Destroying the object closes its hole as well; two frames are run before the check.
    world->Destroy(world->Find("Post"));
    world->RunFrames(2, 0.02f);
    EXPECT_TRUE(onMesh({-5, 0, -5}));
}

TEST(NavMeshQueryTest, BoxObstaclesCarveAlongTheirObjectsYaw) {
    // The wall is 1 wide and 10 long, along z at yaw 0 and along x at 90. At 45 it runs along x =
    // z, so (2.5, 2.5) is blocked and (-2.5, 2.5) is open; a turn in the wrong direction would
    // swap the two.
    struct Case {
        float yaw;
        Vec3 blocked, open;
    } cases[] = {
        {0, {0, 0, 3}, {3, 0, 0}},
        {90, {3, 0, 0}, {0, 0, 3}},
        {45, {2.5f, 0, 2.5f}, {-2.5f, 0, 2.5f}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.yaw);
        CacheDir cache;
        auto world = MakeWorld(cache);
        TestSupport::BuildScene(*world, Scene({Floor("Ground", 0, 0, 20, 20),
                                               R"({"name": "Wall", "position": [0, 1, 0], "rotation": [0, )" +
                                                   std::to_string(c.yaw) + R"(, 0], "components": [
                                                   {"type": "NavMeshObstacle", "shape": 1, "size": [1, 2, 10], "carving": true}]})"}));
        world->RunFrames(1, 0.02f);
        NavMeshHit hit;
        EXPECT_FALSE(Nav(*world).SamplePosition(c.blocked, 0.5f, -1, hit));
        EXPECT_TRUE(Nav(*world).SamplePosition(c.open, 0.5f, -1, hit));
    }
}

TEST(NavMeshQueryTest, DebugGeometryCoversTheWalkableSurface) {
    CacheDir cache;
    auto world = MakeWorld(cache);
    TestSupport::BuildScene(*world, Scene({Floor("West", -5, 0, 10, 10), Floor("East", 5, 0, 10, 10, 3)}));
    auto g = Nav(*world).DebugGeometry();
    ASSERT_EQ(g.triangles.size(), g.triangleAreas.size() * 3);
    ASSERT_FALSE(g.lines.empty());
    float area[4] = {0, 0, 0, 0};
    for (size_t i = 0; i < g.triangleAreas.size(); ++i) {
        const Vec3 &a = g.triangles[i * 3], &b = g.triangles[i * 3 + 1], &c = g.triangles[i * 3 + 2];
        ASSERT_LT(g.triangleAreas[i], 4);
        // Half the length of the cross product of two edges is the triangle's area.
        area[g.triangleAreas[i]] += 0.5f * glm::length(glm::cross(b - a, c - a));
    }
    // Each half is 10 x 10, less the agent radius eroded along the outer edges.
    for (int a : {0, 3}) {
        // Eroding 0.5 from three sides, for instance, would leave 9.5 x 9 = 85.5; the side where
        // the halves meet is not an outer edge.
        EXPECT_GT(area[a], 75.0f);
        EXPECT_LT(area[a], 100.0f);
    }
    EXPECT_EQ(area[1] + area[2], 0.0f);
}

TEST(NavMeshQueryTest, SourcesAddedLaterRebuildTheMeshAndKeepAgentsOnIt) {
    CacheDir cache;
    auto world = MakeWorld(cache);
    TestSupport::BuildScene(*world, Scene({Floor("Ground", 0, 0, 20, 20),
                                           R"({"name": "Walker", "components": [{"type": "NavMeshAgent"}]})"}));
    world->RunFrames(2, 0.02f);
    NavMeshHit hit;
    EXPECT_FALSE(Nav(*world).SamplePosition({40, 0, 0}, 1.0f, -1, hit));
    TestSupport::BuildScene(*world, Scene({Floor("Annex", 40, 0, 10, 10)}));
    // Queried with no frame in between, so the new floor has to count at once.
    EXPECT_TRUE(Nav(*world).SamplePosition({40, 0, 0}, 1.0f, -1, hit));
    EXPECT_EQ(Nav(*world).GetStats().builds, 2);
    // The agent was placed on the first mesh and has to be on the second one without being warped
    // or enabled again.
    auto* agent = world->Find("Walker")->GetComponent<Engine::NavMeshAgent>();
    EXPECT_TRUE(agent->IsOnNavMesh());
    EXPECT_TRUE(agent->SetDestination({2, 0, 2}));
}

TEST(NavMeshQueryTest, NoSourcesMeansNoMeshAndQuietQueries) {
    CacheDir cache;
    auto world = MakeWorld(cache);
    // Starts before the scene is built, so a warning from placing the agent without a mesh would
    // be caught too.
    Engine::LogCapture log;
    TestSupport::BuildScene(*world, Scene({R"({"name": "Walker", "components": [{"type": "NavMeshAgent"}]})"}));
    NavMeshHit hit;
    EXPECT_FALSE(Nav(*world).SamplePosition({0, 0, 0}, 10.0f, -1, hit));
    world->RunFrames(3, 0.02f);
    EXPECT_FALSE(Nav(*world).HasMesh());
    EXPECT_TRUE(cache.Files().empty());
    EXPECT_TRUE(log.Texts(Engine::LogLevel::Warning).empty());
    EXPECT_TRUE(log.Texts(Engine::LogLevel::Error).empty());
}

}  // namespace

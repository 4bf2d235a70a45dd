/*
 * Checks how NavMeshAgent components plan and walk over a navigation mesh built from small JSON
 * scenes. The tests make a world with its own cache directory, build floors, obstacles and agents
 * into it, and, where walking is tested, set destinations and step the world at a fixed Dt while
 * reading the agents' state. SetDestination only files the request; the path is there after the
 * next frame. Frame counts are budgets: at speed 3 an agent covers about 0.06 units a frame, so
 * 500 frames allow 30 units.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "NavTestWorld.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/nav/NavMeshAgent.h"

namespace {

using Engine::NavMeshAgent;
using Engine::Vec3;
using namespace NavTests;

constexpr float Dt = 0.02f;

// The extra text goes in right after the radius value, so it has to start with its own comma, as
// in , "stoppingDistance": 2.000000; the closing brackets are added here.
std::string Agent(const std::string& name, const Vec3& p, const std::string& extra = "") {
    return R"({"name": ")" + name + R"(", "position": [)" + std::to_string(p.x) + ", " + std::to_string(p.y) + ", " +
           std::to_string(p.z) + R"(], "components": [{"type": "NavMeshAgent", "speed": 3, "radius": 0.4)" + extra +
           "}]}";
}

// Call it only for an object that is in the world and has a NavMeshAgent, since both lookups are
// used as they come.
NavMeshAgent& AgentOf(Engine::World& world, const std::string& name) {
    return *world.Find(name)->GetComponent<NavMeshAgent>();
}

// Height is left out because the mesh surface may lie a little off the floor's own height.
float Flat(const Vec3& a, const Vec3& b) { return std::hypot(a.x - b.x, a.z - b.z); }

// The wall reaches from x = -6 to 6 across the straight line to the goal, so the walker has to go
// round one end and widest must exceed 6. With a radius of 0.4 its centre should keep out of |x| <
// 6.4, |z| < 0.9; the check in the loop uses 6.3 and 0.8, which leaves 0.1 of slack.
TEST(NavMeshAgentTest, WalksAroundACarvedWallToItsDestination) {
    CacheDir cache;
    auto world = MakeWorld(cache);
    TestSupport::BuildScene(*world, Scene({Floor("Ground", 0, 0, 20, 20),
                                           R"({"name": "Wall", "position": [0, 1, 0], "components": [
                                               {"type": "NavMeshObstacle", "shape": 1, "size": [12, 2, 1], "carving": true}]})",
                                           Agent("Walker", {0, 0, -6})}));
    auto& agent = AgentOf(*world, "Walker");
    const Vec3 goal(0, 0, 6);
    world->RunFrames(1, Dt);  // the wall is carved in the first frame
    ASSERT_TRUE(agent.IsOnNavMesh());
    ASSERT_TRUE(agent.SetDestination(goal));
    float widest = 0.0f;
    for (int i = 0; i < 600 && Flat(agent.GetTransform().Position(), goal) > 0.1f; ++i) {
        world->RunFrames(1, Dt);
        Vec3 p = agent.GetTransform().Position();
        widest = std::max(widest, std::abs(p.x));
        // The agent's body (radius 0.4) never overlaps the wall either.
        ASSERT_FALSE(std::abs(p.x) < 6.3f && std::abs(p.z) < 0.8f) << "walked into the wall at frame " << i;
    }
    EXPECT_LT(Flat(agent.GetTransform().Position(), goal), 0.1f);
    EXPECT_GT(widest, 6.0f);
    EXPECT_TRUE(agent.HasPath());
    EXPECT_FALSE(agent.PathPending());
    EXPECT_LT(agent.RemainingDistance(), 0.1f);
}

TEST(NavMeshAgentTest, StopsAtItsStoppingDistance) {
    for (float stopping : {0.0f, 2.0f}) {
        SCOPED_TRACE(stopping);
        CacheDir cache;
        auto world = MakeWorld(cache);
        TestSupport::BuildScene(*world, Scene({Floor("Ground", 0, 0, 20, 20),
                                               Agent("Walker", {-8, 0, 0}, R"(, "stoppingDistance": )" +
                                                                               std::to_string(stopping))}));
        auto& agent = AgentOf(*world, "Walker");
        const Vec3 goal(8, 0, 0);
        ASSERT_TRUE(agent.SetDestination(goal));
        // No frame has run since the request, so there is no path to measure yet and the remaining
        // distance is infinite.
        EXPECT_TRUE(agent.PathPending());
        EXPECT_TRUE(std::isinf(agent.RemainingDistance()));
        world->RunFrames(1, Dt);
        EXPECT_FALSE(agent.PathPending());
        EXPECT_NEAR(agent.RemainingDistance(), 16.0f, 0.3f);
        float last = agent.RemainingDistance();
        for (int i = 0; i < 100; ++i) {
            world->RunFrames(1, Dt);
            EXPECT_LE(agent.RemainingDistance(), last + 1e-3f);
            last = agent.RemainingDistance();
        }
        EXPECT_GT(agent.GetTransform().Forward().x, 0.95f);  // turned to face its way
        world->RunFrames(500, Dt);
        const float left = Flat(agent.GetTransform().Position(), goal);
        // With a stopping distance of 2 the agent may rest with up to 2 left to go; with 0 it must
        // come within 0.05.
        EXPECT_LE(agent.RemainingDistance(), std::max(stopping, 0.05f));
        EXPECT_NEAR(left, stopping, 0.35f);
        EXPECT_LT(glm::length(agent.Velocity()), 0.01f);
        EXPECT_TRUE(agent.HasPath());
    }
}

TEST(NavMeshAgentTest, SidestepsAnObstacleThatDoesNotCarve) {
    CacheDir cache;
    auto world = MakeWorld(cache);
    TestSupport::BuildScene(*world, Scene({Floor("Ground", 0, 0, 20, 20),
                                           R"({"name": "Post", "position": [0, 1, 0], "components": [
                                               {"type": "NavMeshObstacle", "shape": 0, "radius": 1, "height": 2}]})",
                                           Agent("Walker", {-8, 0, 0.1f})}));
    auto& agent = AgentOf(*world, "Walker");
    ASSERT_TRUE(agent.SetDestination({8, 0, 0.1f}));
    float closest = 100.0f;
    for (int i = 0; i < 500; ++i) {
        world->RunFrames(1, Dt);
        closest = std::min(closest, Flat(agent.GetTransform().Position(), {0, 0, 0}));
    }
    EXPECT_LT(Flat(agent.GetTransform().Position(), {8, 0, 0.1f}), 0.2f);
    // The post stays where it is: the path runs through it, local avoidance keeps the agent off it.
    EXPECT_EQ(world->Find("Post")->GetTransform().Position(), Vec3(0, 1, 0));
    // The radii of post and agent add up to 1 + 0.4 = 1.4, so 1.3 allows 0.1 of slack.
    EXPECT_GT(closest, 1.3f);
}

// Stopping holds back movement, not planning: the path is ready while the agent stands still.
// After the release 50 frames allow 3 units, and the last check asks for more than 2.
TEST(NavMeshAgentTest, ANewDestinationDoesNotResumeAStoppedAgent) {
    CacheDir cache;
    auto world = MakeWorld(cache);
    TestSupport::BuildScene(*world, Scene({Floor("Ground", 0, 0, 20, 20), Agent("Walker", {-8, 0, 0})}));
    auto& agent = AgentOf(*world, "Walker");
    agent.SetStopped(true);
    ASSERT_TRUE(agent.SetDestination({8, 0, 0}));
    world->RunFrames(50, Dt);
    EXPECT_TRUE(agent.HasPath());
    EXPECT_TRUE(agent.IsStopped());
    EXPECT_NEAR(agent.GetTransform().Position().x, -8.0f, 0.01f);
    agent.SetStopped(false);
    world->RunFrames(50, Dt);
    EXPECT_GT(agent.GetTransform().Position().x, -6.0f);
}

// The character moves itself from the desired velocity and pushes its position back, as a walker does.
class Locomotion : public Engine::Behaviour {
public:
    // Reads the desired velocity, moves the object by it over the frame time with height left out,
    // then reports the new position. The report comes last, so the agent goes on from where the
    // object now stands and not from where it was.
    void Update() override {
        auto* agent = GetComponent<NavMeshAgent>();
        Vec3 v = agent->DesiredVelocity();
        GetTransform().SetPosition(GetTransform().Position() + Vec3(v.x, 0, v.z) * GetWorld().GetTime().DeltaTime());
        agent->SetNextPosition(GetTransform().Position());
    }
};

TEST(NavMeshAgentTest, WithoutUpdatePositionOnlyPlansAndFollowsThePushedPosition) {
    CacheDir cache;
    auto world = MakeWorld(cache);
    TestSupport::BuildScene(*world, Scene({Floor("Ground", 0, 0, 20, 20),
                                           Agent("Planner", {-8, 0, 0}, R"(, "updatePosition": false)"),
                                           Agent("Walker", {-8, 0, 4}, R"(, "updatePosition": false)")}));
    auto& planner = AgentOf(*world, "Planner");
    auto& walker = AgentOf(*world, "Walker");
    walker.GetGameObject().AddComponent<Locomotion>();
    ASSERT_TRUE(planner.SetDestination({8, 0, 0}));
    ASSERT_TRUE(walker.SetDestination({8, 0, 4}));
    world->RunFrames(20, Dt);
    // The planner's object never moves though its plan does.
    EXPECT_EQ(planner.GetTransform().Position(), Vec3(-8, 0, 0));
    EXPECT_GT(planner.NextPosition().x, -8.0f);
    EXPECT_GT(planner.DesiredVelocity().x, 1.0f);
    world->RunFrames(400, Dt);
    EXPECT_LT(Flat(walker.GetTransform().Position(), {8, 0, 4}), 0.2f);
    EXPECT_LT(Flat(walker.NextPosition(), walker.GetTransform().Position()), 0.01f);
}

// Straight on, 8 of the 16 units lie in the strip and cost 5 each: 8 + 8 * 5 = 48. Skirting the
// strip's edge at z = 2 costs about 17, so the agent goes round by default. With the strip's cost
// at 0 the straight line is the cheaper one.
TEST(NavMeshAgentTest, PrefersPlainGroundOverTheAvoidedAreaUnlessItsCostIsLowered) {
    // A 4 m wide strip of area 3 lies across the straight line from start to goal.
    const auto scene = Scene({Floor("West", -7, 0, 6, 20), Floor("East", 7, 0, 6, 20),
                              Floor("North", 0, 6, 8, 8), Floor("South", 0, -6, 8, 8),
                              Floor("Strip", 0, 0, 8, 4, 3), Agent("Walker", {-8, 0, 0})});
    for (bool cheap : {false, true}) {
        SCOPED_TRACE(cheap);
        CacheDir cache;
        auto world = MakeWorld(cache);
        TestSupport::BuildScene(*world, scene);
        auto& agent = AgentOf(*world, "Walker");
        EXPECT_FLOAT_EQ(agent.GetAreaCost(3), 5.0f);
        if (cheap) agent.SetAreaCost(3, 0.0f);
        ASSERT_TRUE(agent.SetDestination({8, 0, 0}));
        float widest = 0.0f;
        for (int i = 0; i < 600; ++i) {
            world->RunFrames(1, Dt);
            Vec3 p = agent.GetTransform().Position();
            // Measured only well inside the strip's length, which runs from x = -4 to 4, so the
            // walk up to it and away from it does not count.
            if (std::abs(p.x) < 3.0f) widest = std::max(widest, std::abs(p.z));
        }
        EXPECT_LT(Flat(agent.GetTransform().Position(), {8, 0, 0}), 0.2f);
        if (cheap) EXPECT_LT(widest, 0.5f);
        else EXPECT_GT(widest, 1.9f);
    }
}

TEST(NavMeshAgentTest, TheSameSceneAndFramesGiveTheSameWalk) {
    // Each call starts from its own cache directory and a new world, so nothing is carried over
    // from the first walk to the second. The routes of A, B and C meet near the centre, which
    // brings avoidance between agents into the comparison. Positions are compared exactly, with no
    // tolerance.
    auto walk = [] {
        CacheDir cache;
        auto world = MakeWorld(cache);
        TestSupport::BuildScene(*world, Scene({Floor("Ground", 0, 0, 20, 20), Agent("A", {-8, 0, 0}), Agent("B", {8, 0, 0.3f}),
                                               Agent("C", {0, 0, -8})}));
        AgentOf(*world, "A").SetDestination({8, 0, 0});
        AgentOf(*world, "B").SetDestination({-8, 0, 0});
        AgentOf(*world, "C").SetDestination({0, 0, 8});
        std::vector<Vec3> trace;
        for (int i = 0; i < 300; ++i) {
            world->RunFrames(1, Dt);
            for (const char* n : {"A", "B", "C"}) trace.push_back(AgentOf(*world, n).GetTransform().Position());
        }
        return trace;
    };
    EXPECT_EQ(walk(), walk());
}

// Agents are placed while the scene is built, with no frame run: 0.8 above the floor is near
// enough to be put on the mesh, 30 is not.
TEST(NavMeshAgentTest, SnapsOntoTheMeshWhenEnabledAndWarped) {
    CacheDir cache;
    auto world = MakeWorld(cache);
    TestSupport::BuildScene(*world, Scene({Floor("Ground", 0, 0, 20, 20), Agent("Walker", {3, 0.8f, 3}),
                                           Agent("Lost", {3, 30, 3})}));
    auto& agent = AgentOf(*world, "Walker");
    ASSERT_TRUE(agent.IsOnNavMesh());
    EXPECT_NEAR(agent.GetTransform().Position().y, 0.0f, 0.25f);
    EXPECT_FALSE(AgentOf(*world, "Lost").IsOnNavMesh());

    EXPECT_TRUE(agent.Warp({-5, 1, -5}));
    EXPECT_NEAR(Flat(agent.GetTransform().Position(), {-5, 0, -5}), 0.0f, 0.01f);
    EXPECT_NEAR(agent.GetTransform().Position().y, 0.0f, 0.25f);
    // The floor ends at 10 in x and z, so there is no mesh near this target. The failed warp also
    // takes the agent off the mesh, and the next successful one puts it back.
    EXPECT_FALSE(agent.Warp({50, 0, 50}));
    EXPECT_FALSE(agent.IsOnNavMesh());

    EXPECT_TRUE(agent.Warp({1, 0, 1}));
    agent.SetEnabled(false);
    EXPECT_FALSE(agent.IsOnNavMesh());
    // Moved while disabled: enabling looks for the mesh again from the object's present position.
    agent.GetTransform().SetPosition({2, 1, 2});
    agent.SetEnabled(true);
    EXPECT_TRUE(agent.IsOnNavMesh());
    EXPECT_NEAR(agent.GetTransform().Position().y, 0.0f, 0.25f);
}

}  // namespace
